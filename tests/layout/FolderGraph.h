#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The include graph between the folders of the product code, as its sources state it.
struct TFolderGraph {
    // folder -> the other folders its files include
    std::map<std::string, std::set<std::string>> Includes;
    // Each file that includes a toolkit header, by its path under the root.
    std::vector<std::string> QtFiles;
};

// What is not product code: the tests and the tools around the build.
[[nodiscard]] inline bool IsOutsideProduct(const std::filesystem::path& relative)
{
    static const std::set<std::string> outside{"tests", "bench", "fuzz", "packaging", "build", "cmake", "scripts"};
    const std::string first = relative.begin()->string();
    return outside.contains(first) || first.starts_with('.');
}

// Window code lives in folders that say so; everything else is the core or a tool that links no toolkit.
[[nodiscard]] inline bool IsWindowFolder(const std::string& folder)
{
    return folder == "app" || folder == "window" || folder.starts_with("window/");
}

// The edge of pictures and the patterns as documents use the toolkit's images and undo framework,
// and no widget (the build gives those layers no widget headers).
[[nodiscard]] inline bool IsDocumentFolder(const std::string& folder)
{
    return folder == "document" || folder == "render";
}

// The folder graph with each folder taken as its top-level folder.
[[nodiscard]] inline TFolderGraph TopLevelGraph(const TFolderGraph& graph)
{
    const auto top = [](const std::string& folder) { return folder.substr(0, folder.find('/')); };
    TFolderGraph tops;
    for (const auto& [folder, targets] : graph.Includes)
        for (const std::string& target : targets)
            if (top(target) != top(folder))
                tops.Includes[top(folder)].insert(top(target));
    tops.QtFiles = graph.QtFiles;
    return tops;
}

// The rows of README's Layout table: each folder as written there without its slash, and its layer.
[[nodiscard]] inline std::map<std::string, std::string> ReadLayoutTable(const std::filesystem::path& readme)
{
    std::map<std::string, std::string> rows;
    std::ifstream in(readme);
    bool inLayout = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("## "))
            inLayout = line == "## Layout";
        if (!inLayout || !line.starts_with("| `"))
            continue;
        const std::size_t end = line.find('`', 3);
        const std::size_t layerStart = line.find('|', end) + 1;
        const std::size_t layerEnd = line.find('|', layerStart);
        std::string folder = line.substr(3, end - 3);
        if (folder.ends_with('/'))
            folder.pop_back();
        std::string layer = line.substr(layerStart, layerEnd - layerStart);
        layer.erase(0, layer.find_first_not_of(' '));
        layer.erase(layer.find_last_not_of(' ') + 1);
        rows[folder] = layer;
    }
    return rows;
}

// The folders under the root that hold product sources, by their path under the root.
[[nodiscard]] inline std::set<std::string> ProductFolders(const std::filesystem::path& root)
{
    std::set<std::string> folders;
    for (auto entry = std::filesystem::recursive_directory_iterator(root); entry != decltype(entry)(); ++entry) {
        const std::filesystem::path relative = entry->path().lexically_relative(root);
        const bool buildFolder = entry->is_directory() && std::filesystem::exists(entry->path() / "CMakeCache.txt");
        if (IsOutsideProduct(relative) || buildFolder) {
            if (entry->is_directory())
                entry.disable_recursion_pending();
            continue;
        }
        const std::string extension = entry->path().extension().string();
        if (entry->is_regular_file() && (extension == ".h" || extension == ".cpp") && relative.has_parent_path())
            folders.insert(relative.parent_path().generic_string());
    }
    return folders;
}

[[nodiscard]] inline bool IsToolkitInclude(std::string_view header)
{
    return header.size() > 1 && header[0] == 'Q'
           && (std::isupper(static_cast<unsigned char>(header[1])) || header[1] == 't');
}

[[nodiscard]] inline TFolderGraph ReadFolderGraph(const std::filesystem::path& root)
{
    TFolderGraph graph;
    for (auto entry = std::filesystem::recursive_directory_iterator(root); entry != decltype(entry)(); ++entry) {
        const std::filesystem::path relative = entry->path().lexically_relative(root);
        // A build folder, whatever its name or place, holds generated sources that are no layer.
        const bool buildFolder = entry->is_directory() && std::filesystem::exists(entry->path() / "CMakeCache.txt");
        if (IsOutsideProduct(relative) || buildFolder) {
            if (entry->is_directory())
                entry.disable_recursion_pending();
            continue;
        }
        const std::string extension = entry->path().extension().string();
        if (!entry->is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        const std::string folder = relative.parent_path().generic_string();
        std::ifstream in(entry->path());
        bool toolkit = false;
        for (std::string line; std::getline(in, line);) {
            constexpr std::string_view kInclude = "#include ";
            if (!line.starts_with(kInclude) || line.size() < kInclude.size() + 2)
                continue;
            const char open = line[kInclude.size()];
            const std::size_t start = kInclude.size() + 1;
            const std::string header = line.substr(start, line.find_first_of("\">", start) - start);
            if (open == '<') {
                toolkit = toolkit || IsToolkitInclude(header);
            } else if (open == '"') {
                // A header without a folder is the including file's neighbour.
                const std::string target = std::filesystem::path(header).parent_path().generic_string();
                if (!target.empty() && target != folder)
                    graph.Includes[folder].insert(target);
            }
        }
        if (toolkit)
            graph.QtFiles.push_back(relative.generic_string());
    }
    return graph;
}

// One cycle between folders, as the folders along it with the first repeated at the end; empty when there is none.
[[nodiscard]] inline std::vector<std::string> FindCycle(const TFolderGraph& graph)
{
    enum class TMark { Open, Done };
    std::map<std::string, TMark> marks;
    std::vector<std::string> path;
    std::vector<std::string> cycle;
    const auto visit = [&](const auto& self, const std::string& folder) -> bool {
        marks[folder] = TMark::Open;
        path.push_back(folder);
        if (const auto found = graph.Includes.find(folder); found != graph.Includes.end()) {
            for (const std::string& next : found->second) {
                const auto mark = marks.find(next);
                if (mark == marks.end()) {
                    if (self(self, next))
                        return true;
                } else if (mark->second == TMark::Open) {
                    cycle.assign(std::find(path.begin(), path.end(), next), path.end());
                    cycle.push_back(next);
                    return true;
                }
            }
        }
        marks[folder] = TMark::Done;
        path.pop_back();
        return false;
    };
    for (const auto& [folder, targets] : graph.Includes)
        if (!marks.contains(folder) && visit(visit, folder))
            return cycle;
    return {};
}
