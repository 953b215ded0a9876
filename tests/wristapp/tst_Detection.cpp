/*
 * Checks how a wristapp file is judged by the version bytes that follow its marker. Each candidate
 * is written to a temporary folder or left missing, read with ReadWristappFile, and passed with
 * its path to DetectWristapp. The outcome, both version numbers and the whole log line are then
 * compared with the candidate's row.
 */
#include "core/CodeBytes.h"
#include "core/TempFolder.h"
#include "wristapp/Detection.h"
#include "wristapp/FileIo.h"
#include "wristapp/FindMarker.h"

#include <gtest/gtest.h>

#include <string>

using kalivo::TDetectionOutcome;

namespace {

// The log line is compared whole, so these texts must match the program's to the letter.
const std::string kNotFound = "[!] Wristapp not found press [Set Wristapp location] to select the wrisatpp";
const std::string kWrongVersion =
    "[!] Wristapp found but it's not the correct version. The wristapp version found is ";
const std::string kVersionMissing =
    "[!] Wristapp found but its version cannot be read: the file ends before both version bytes";
const std::string kFoundAt = "[i] Wristapp found at ";
// Stands for the candidate's path in the expected lines.
const std::string kPathHere = "<path>";

// Major and Minor hold what could be read even when the outcome is a failure: a file ending after
// the major byte 2 expects 2 and 0.
struct TCandidate {
    const char* Name;
    bool Exists;
    TBytes Bytes;
    TDetectionOutcome Expected;
    int Major;
    int Minor;
    std::string Line;
};

// Version 2.2 is the accepted one here, with or without a byte after it. A lower and two higher
// versions are refused, and 10.0 shows that a number of two digits is printed in full. The bytes
// 255 and 128 would come out as -1 and -128 if they were read as signed.
[[nodiscard]] std::vector<TCandidate> Candidates()
{
    const TBytes marker = Text(kalivo::kMarkerVersion);
    const TBytes lead = Filler(30);
    return {
        {"MissingFile", false, TBytes(), TDetectionOutcome::NotFound, 0, 0, kNotFound},
        {"NoMarker", true, Text(kalivo::kMarkerDays) + Raw({2, 2, 1}), TDetectionOutcome::NotFound, 0, 0, kNotFound},
        {"Version2_2AtTheStart", true, marker + Raw({2, 2, 3}), TDetectionOutcome::Accepted, 2, 2,
         kFoundAt + kPathHere},
        {"Version2_2WithoutTheCountByte", true, lead + marker + Raw({2, 2}), TDetectionOutcome::Accepted, 2, 2,
         kFoundAt + kPathHere},
        {"Version2_3", true, lead + marker + Raw({2, 3, 1}), TDetectionOutcome::WrongVersion, 2, 3,
         kWrongVersion + "2.3"},
        {"Version10_0", true, lead + marker + Raw({10, 0, 1}), TDetectionOutcome::WrongVersion, 10, 0,
         kWrongVersion + "10.0"},
        {"Version1_7", true, lead + marker + Raw({1, 7, 1}), TDetectionOutcome::WrongVersion, 1, 7,
         kWrongVersion + "1.7"},
        {"Version255_128ReadUnsigned", true, lead + marker + Raw({255, 128}), TDetectionOutcome::WrongVersion, 255,
         128, kWrongVersion + "255.128"},
        {"EndsRightAfterTheMarker", true, lead + marker, TDetectionOutcome::VersionMissing, 0, 0, kVersionMissing},
        {"EndsAfterTheMajorByte", true, lead + marker + Raw({2}), TDetectionOutcome::VersionMissing, 2, 0,
         kVersionMissing},
    };
}

// The expected line, with the candidate's path where it stands.
[[nodiscard]] std::string WithPath(std::string line, const std::string& pathText)
{
    // The path is known only once the test has its temporary folder, so the rows carry a mark
    // instead. Lines without the mark come back unchanged.
    if (const std::size_t at = line.find(kPathHere); at != std::string::npos)
        line.replace(at, kPathHere.size(), pathText);
    return line;
}

class Detection : public testing::TestWithParam<TCandidate> {};

TEST_P(Detection, Outcome)
{
    const TCandidate& candidate = GetParam();
    const TTempFolder dir;
    const auto path = candidate.Exists ? WriteBytes(dir.File("code.bin"), candidate.Bytes)
                                       : dir.File("kalivo_code_018.bin");
    // A missing file reads as nothing and is turned into empty bytes, so detection meets it as a
    // file without a marker and gives NotFound.
    const kalivo::TDetectionResult result =
        kalivo::DetectWristapp(kalivo::ReadWristappFile(path).value_or(TBytes()), kalivo::PathText(path));
    EXPECT_EQ(result.Outcome, candidate.Expected);
    EXPECT_EQ(result.Major, candidate.Major);
    EXPECT_EQ(result.Minor, candidate.Minor);
    EXPECT_EQ(result.LogLine, WithPath(candidate.Line, kalivo::PathText(path)));
}

INSTANTIATE_TEST_SUITE_P(Detection, Detection, testing::ValuesIn(Candidates()),
                         [](const testing::TestParamInfo<TCandidate>& info) { return std::string(info.param.Name); });

} // namespace
