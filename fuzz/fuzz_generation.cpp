// Any parameter and code templates, regenerated for any watch order. A Write either stops with a
// "[!] " line or an IoError for a short parameter template, writing nothing, or writes a code
// database that fits the buffer and a parameter record that names its allocation size.
#include "FuzzSupport.h"
#include "GenerationInput.h"
#include "wristapp/FileIo.h"
#include "wristapp/Generation.h"

#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr std::size_t kAllocationUnit = 64;
constexpr std::size_t kAllocationSizeOffset = 9;

[[nodiscard]] std::size_t U16At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return static_cast<std::size_t>(bytes.at(offset) | bytes.at(offset + 1) << 8);
}

void CheckWritten(const std::filesystem::path& appDir)
{
    const std::vector<std::uint8_t> parameters = kalivo::ReadFileBytes(appDir / kalivo::kParameterFileName);
    const std::vector<std::uint8_t> code = kalivo::ReadFileBytes(appDir / kalivo::kCodeFileName);
    Require(parameters.size() == kalivo::kParameterRecordSize, "the parameter file is one record");
    Require(code.size() <= kalivo::kBufferSize, "the code database fits the buffer");
    Require(code.size() % kAllocationUnit == 0, "the code database fills whole allocation units");
    Require(U16At(code, 0) == code.size(), "the database names its allocation size");
    Require(U16At(parameters, kAllocationSizeOffset) == code.size(), "the parameters name the allocation size");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TGenerationInput input = SplitGenerationInput({data, size});
    const std::filesystem::path& appDir = Scratch().Path();
    std::filesystem::create_directories(appDir / kalivo::kTemplateFolder);
    WriteScratchFile(appDir / kalivo::kTemplateFolder / kalivo::kParameterFileName, input.Parameters);
    WriteScratchFile(appDir / kalivo::kTemplateFolder / kalivo::kCodeFileName, input.Code);
    std::error_code ec;
    std::filesystem::remove(appDir / kalivo::kParameterFileName, ec);
    std::filesystem::remove(appDir / kalivo::kCodeFileName, ec);

    std::string lastLine;
    bool written = false;
    bool refused = false;
    try {
        written = kalivo::GenerateWristapp(appDir, input.WatchOrder,
                                           [&](const std::string& line) { lastLine = line; });
    } catch (const kalivo::IoError&) {
        refused = true;
        Require(input.Parameters.size() < kalivo::kParameterRecordSize,
                "only a short parameter template fails to be read");
    }
    if (written) {
        CheckWritten(appDir);
        return 0;
    }
    Require(refused || input.WatchOrder.empty() || lastLine.starts_with("[!] "), "a stopped Write says why");
    Require(!kalivo::IsFile(appDir / kalivo::kParameterFileName) && !kalivo::IsFile(appDir / kalivo::kCodeFileName),
            "a stopped Write writes nothing");
    return 0;
}
