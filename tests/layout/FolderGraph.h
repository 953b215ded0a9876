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
    return folder == "app" || folder == "editors" || folder == "window" || folder.ends_with("/window");
}

// The patterns as documents use the toolkit's core and undo framework, and no widget (the build gives
// that layer no widget headers).
[[nodiscard]] inline bool IsDocumentFolder(const std::string& folder)
{
    return folder == "document";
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
