// Any parameter and code templates, regenerated for any watch order, in memory. A Write either
// stops with a "[!] " line or a failure for a short parameter template, producing nothing, or
// produces a code database that fits the buffer and a parameter record that names its allocation
// size; its patch of the new code file keeps the file's length.
#include "FuzzSupport.h"
#include "GenerationInput.h"
#include "lcd/ByteOrder.h"
#include "wristapp/Generation.h"

#include <string>
#include <vector>

namespace {

constexpr std::size_t kAllocationUnit = 64;
constexpr std::size_t kAllocationSizeOffset = 9;

void CheckWritten(const kalivo::TWriteResult& result)
{
    const std::vector<std::uint8_t>& parameters = result.Parameters;
    const std::vector<std::uint8_t>& code = result.Code;
    Require(parameters.size() == kalivo::kParameterRecordSize, "the parameter file is one record");
    Require(code.size() <= kalivo::kBufferSize, "the code database fits the buffer");
    Require(code.size() % kAllocationUnit == 0, "the code database fills whole allocation units");
    Require(kalivo::ReadU16Le(code, 0) == code.size(), "the database names its allocation size");
    Require(kalivo::ReadU16Le(parameters, kAllocationSizeOffset) == code.size(),
            "the parameters name the allocation size");
    Require(result.WrittenLines.size() == 2 && !result.Wristapp && !result.WristappFailure,
            "the new code file is the wristapp");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TGenerationInput parts = SplitGenerationInput({data, size});
    kalivo::TWriteInput input;
    input.WatchOrder = parts.WatchOrder;
    input.ParameterTemplate.Bytes.assign(parts.Parameters.begin(), parts.Parameters.end());
    input.CodeTemplate.Bytes.assign(parts.Code.begin(), parts.Code.end());
    input.Target = kalivo::TPatchTarget::NewCodeFile;
    input.Patch.Days = kalivo::BlankDays();
    input.Patch.Letters = kalivo::LetterCodes{};
    input.Patch.Digits = kalivo::BlankDigits();

    const kalivo::TWriteResult result = kalivo::Write(input);
    if (result.Generated) {
        Require(!result.Failure, "a Write that fails produces nothing");
        CheckWritten(result);
        return 0;
    }
    if (result.Failure)
        Require(parts.Parameters.size() < kalivo::kParameterRecordSize,
                "only a short parameter template fails to be read");
    const std::string lastLine = result.Lines.empty() ? std::string() : result.Lines.back();
    Require(result.Failure || input.WatchOrder.empty() || lastLine.starts_with("[!] "), "a stopped Write says why");
    Require(result.Parameters.empty() && result.Code.empty() && result.PatchLines.empty(),
            "a stopped Write produces nothing");
    return 0;
}
