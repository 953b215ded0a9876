// The folders of the product code form layers: no folder reaches itself through includes, and
// the toolkit begins only in window folders.
#include "FolderGraph.h"
#include "core/TempFolder.h"

#include <gtest/gtest.h>

namespace {

[[nodiscard]] std::string Joined(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : std::string(separator)) + part;
    return out;
}

[[nodiscard]] std::vector<std::string> QtFilesOutsideWindows(const TFolderGraph& graph)
{
    std::vector<std::string> files;
    for (const std::string& file : graph.QtFiles)
        if (const std::string folder = std::filesystem::path(file).parent_path().generic_string();
            !IsWindowFolder(folder) && !IsDocumentFolder(folder))
            files.push_back(file);
    return files;
}

TEST(ProductFolders, IncludeEachOtherWithoutACycle)
{
    const std::vector<std::string> cycle = FindCycle(ReadFolderGraph(KALIVO_SOURCE_DIR));
    EXPECT_TRUE(cycle.empty()) << Joined(cycle, " -> ");
}

TEST(ProductFolders, KeepTheToolkitInWindowFolders)
{
    const std::vector<std::string> files = QtFilesOutsideWindows(ReadFolderGraph(KALIVO_SOURCE_DIR));
    EXPECT_TRUE(files.empty()) << Joined(files, ", ");
}

// A made-up tree: each file its path and its text.
struct TTreeCase {
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Files;
    std::string Cycle;    // as "a -> b -> a", empty for none
    std::string QtFiles;  // outside window folders, joined by ", "
};

class CheckOfATree : public testing::TestWithParam<TTreeCase> {};

TEST_P(CheckOfATree, FindsWhatBreaksTheLayers)
{
    const TTempFolder root;
    for (const auto& [path, text] : GetParam().Files) {
        std::filesystem::create_directories(root.File(path).parent_path());
        std::ofstream(root.File(path)) << text;
    }
    const TFolderGraph graph = ReadFolderGraph(root.Path());
    EXPECT_EQ(Joined(FindCycle(graph), " -> "), GetParam().Cycle);
    EXPECT_EQ(Joined(QtFilesOutsideWindows(graph), ", "), GetParam().QtFiles);
}

INSTANTIATE_TEST_SUITE_P(
    Trees, CheckOfATree,
    testing::Values(
        TTreeCase{"Layered",
                  {{"lcd/A.h", "#pragma once\n"},
                   {"patterns/B.cpp", "#include \"patterns/B.h\"\n#include \"lcd/A.h\"\n"},
                   {"app/C.cpp", "#include \"patterns/B.h\"\n#include \"lcd/A.h\"\n#include <QWidget>\n"}},
                  "",
                  ""},
        TTreeCase{"TwoFoldersInACircle",
                  {{"lcd/A.cpp", "#include \"patterns/B.h\"\n"}, {"patterns/B.cpp", "#include \"lcd/A.h\"\n"}},
                  "lcd -> patterns -> lcd",
                  ""},
        TTreeCase{"ThreeFoldersInACircle",
                  {{"a/A.cpp", "#include \"b/B.h\"\n"},
                   {"b/B.cpp", "#include \"c/C.h\"\n"},
                   {"c/C.cpp", "#include \"a/A.h\"\n"}},
                  "a -> b -> c -> a",
                  ""},
        TTreeCase{"ASubfolderAndItsParentInACircle",
                  {{"lcd/A.h", "#include \"lcd/window/W.h\"\n"}, {"lcd/window/W.h", "#include \"lcd/A.h\"\n"}},
                  "lcd -> lcd/window -> lcd",
                  ""},
        TTreeCase{"NeighboursAndTestsAreNoEdges",
                  {{"lcd/A.cpp", "#include \"A.h\"\n#include \"lcd/B.h\"\n"},
                   {"tests/lcd/T.cpp", "#include \"app/X.h\"\n#include <QTest>\n"},
                   {"app/X.cpp", "#include \"lcd/A.h\"\n"}},
                  "",
                  ""},
        TTreeCase{"ToolkitInTheCore",
                  {{"lcd/A.cpp", "#include <vector>\n#include <QImage>\n"},
                   {"wristapp/B.h", "#include <QtCore/QString>\n"},
                   {"lcd/window/W.cpp", "#include <QWidget>\n"},
                   {"editors/E.cpp", "#include <QUndoStack>\n"},
                   {"document/D.h", "#include <QUndoStack>\n"},
                   {"fonts/F.cpp", "#include <queue>\n"}},
                  "",
                  "lcd/A.cpp, wristapp/B.h"},
        TTreeCase{"BuildFoldersOfAnyName",
                  {{"lcd/A.cpp", "#include \"release-x/Generated.h\"\n"},
                   {"out/CMakeCache.txt", ""},
                   {"out/gui_autogen/moc.cpp", "#include <QObject>\n#include \"lcd/A.h\"\n"},
                   {"lcd/cmake-build-debug/CMakeCache.txt", ""},
                   {"lcd/cmake-build-debug/patterns/B.cpp", "#include \"lcd/A.h\"\n#include <QImage>\n"},
                   {"release-x/CMakeCache.txt", ""},
                   {"release-x/Generated.cpp", "#include \"lcd/A.h\"\n"}},
                  "",
                  ""}),
    [](const testing::TestParamInfo<TTreeCase>& info) { return std::string(info.param.Name); });

} // namespace
