// The folders of the product code form layers: no folder reaches itself through includes, and
// the toolkit begins only in window folders.
#include "FolderGraph.h"
#include "core/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Puts the separator in front of a part only once there is text before it, so a single part stands
// alone and an empty list gives an empty string. The cases of CheckOfATree rely on that: an empty
// expectation means no cycle or no stray file.
[[nodiscard]] std::string Joined(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : std::string(separator)) + part;
    return out;
}

// Judges a file by its whole folder path, not by its top-level folder alone. "window/lcd/W.cpp"
// passes because its folder starts with "window/", "document/D.h" passes as a document folder, and
// "wristapp/B.h" is kept because "app" has to match the whole name.
[[nodiscard]] std::vector<std::string> QtFilesOutsideWindows(const TFolderGraph& graph)
{
    std::vector<std::string> files;
    for (const std::string& file : graph.QtFiles)
        if (const std::string folder = std::filesystem::path(file).parent_path().generic_string();
            !IsWindowFolder(folder) && !IsDocumentFolder(folder))
            files.push_back(file);
    return files;
}

// Works on full folder paths, so a folder and its own subfolder count as two nodes and can form a
// cycle. FindCycle repeats the first folder at the end, so a failure prints the full circle, such
// as "lcd -> patterns -> lcd".
TEST(ProductFolders, IncludeEachOtherWithoutACycle)
{
    const std::vector<std::string> cycle = FindCycle(ReadFolderGraph(KALIVO_SOURCE_DIR));
    EXPECT_TRUE(cycle.empty()) << Joined(cycle, " -> ");
}

// Catches circles that the full paths hide. If window/a includes lcd/x and lcd/y includes
// window/b, no full path reaches itself, yet window and lcd include each other. Edges inside one
// top-level folder drop out here, so the test above is still needed for those.
TEST(ProductFolders, TopLevelFoldersIncludeEachOtherWithoutACycle)
{
    const std::vector<std::string> cycle = FindCycle(TopLevelGraph(ReadFolderGraph(KALIVO_SOURCE_DIR)));
    EXPECT_TRUE(cycle.empty()) << Joined(cycle, " -> ");
}

// README's Layout table names every folder of product code, and no folder that holds none; each
// folder includes only folders of its own layer or one below it.
TEST(ProductFolders, AreAsTheLayoutTableSays)
{
    // An unreadable README gives an empty table, and the first loop then reports each product
    // folder as missing.
    const std::map<std::string, std::string> table = ReadLayoutTable(std::filesystem::path(KALIVO_SOURCE_DIR) / "README.md");
    const std::set<std::string> folders = ProductFolders(KALIVO_SOURCE_DIR);
    for (const std::string& folder : folders) {
        EXPECT_TRUE(table.contains(folder)) << folder << " is missing from README's Layout table";
    }
    for (const auto& [folder, layer] : table) {
        // A row with an empty layer cell may name a folder without product sources, so only rows
        // with a layer are held to this check.
        if (!layer.empty()) {
            EXPECT_TRUE(folders.contains(folder)) << folder << " in README's Layout table holds no product code";
        }
    }
    // A lower rank lies further down. Equal rank alone does not permit an include: render and
    // document are both 1, so neither is below the other and their names differ, which forbids
    // includes between them both ways. The same holds for top and tool. A new layer name in README
    // needs an entry here.
    const std::map<std::string, int> rank{{"core", 0}, {"render", 1}, {"document", 1}, {"window", 2}, {"top", 3},
                                          {"tool", 3}};
    const TFolderGraph graph = ReadFolderGraph(KALIVO_SOURCE_DIR);
    for (const auto& [folder, targets] : graph.Includes) {
        for (const std::string& target : targets) {
            // Has to stop the test, as the at() calls below throw for a folder that is not in the
            // table.
            ASSERT_TRUE(table.contains(folder) && table.contains(target)) << folder << " -> " << target;
            ASSERT_TRUE(rank.contains(table.at(folder)) && rank.contains(table.at(target)))
                << "unknown layer of " << folder << " or " << target;
            // For a window folder that includes a core folder this is 0 < 2, which is allowed; the
            // other way round it is 2 < 0, and the layer names differ too, so the check fails.
            const bool below = rank.at(table.at(target)) < rank.at(table.at(folder));
            EXPECT_TRUE(below || table.at(target) == table.at(folder))
                << folder << " (" << table.at(folder) << ") includes " << target << " (" << table.at(target) << ")";
        }
    }
}

TEST(ProductFolders, KeepTheToolkitInWindowFolders)
{
    const std::vector<std::string> files = QtFilesOutsideWindows(ReadFolderGraph(KALIVO_SOURCE_DIR));
    EXPECT_TRUE(files.empty()) << Joined(files, ", ");
}

// A made-up tree: each file its path and its text.
struct TTreeCase {
    // Becomes part of the test's name, so it has to be unique in the suite and made of letters and
    // digits.
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Files;
    // The starting folder is predictable because FindCycle walks sorted maps: the circle of a, b
    // and c is entered at a.
    std::string Cycle;    // as "a -> b -> a", empty for none
    std::string QtFiles;  // outside window folders, joined by ", "
};

class CheckOfATree : public testing::TestWithParam<TTreeCase> {};

TEST_P(CheckOfATree, FindsWhatBreaksTheLayers)
{
    const TTempFolder root;
    for (const auto& [path, text] : GetParam().Files) {
        // An output stream creates the file but not its folders. A folder left by an earlier entry
        // is no error.
        std::filesystem::create_directories(root.File(path).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the graph is read. An empty text still creates the file, which is enough for
        // CMakeCache.txt, as only its existence counts.
        std::ofstream(root.File(path)) << text;
    }
    const TFolderGraph graph = ReadFolderGraph(root.Path());
    EXPECT_EQ(Joined(FindCycle(graph), " -> "), GetParam().Cycle);
    EXPECT_EQ(Joined(QtFilesOutsideWindows(graph), ", "), GetParam().QtFiles);
}

// In NeighboursAndTestsAreNoEdges only app -> lcd remains: "A.h" has no folder, "lcd/B.h" is in
// the including folder, and tests is skipped. In BuildFoldersOfAnyName lcd does include release-x,
// but the include back sits in a folder with a CMakeCache.txt and is never read, so no circle
// closes. In ToolkitInTheCore, <queue> is no toolkit header because its first letter is lower
// case.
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
                   {"window/lcd/W.cpp", "#include <QWidget>\n"},
                   {"window/editors/E.cpp", "#include <QUndoStack>\n"},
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
