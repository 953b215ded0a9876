#include "cli/ManPage.h"

#include "cli/CommandTable.h"
#include "cli/Console.h"
#include "cli/HelpItems.h"
#include "cli/HelpTexts.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace kalivo::cli {

namespace {

constexpr std::string_view kExitStatusLead = "Exit status:";
// Wider tags would leave too little of an 80-column page to their descriptions.
constexpr std::size_t kMaxTagWidth = 18;

// Text that roff prints as it is: no requests, no escapes, and a minus sign for every hyphen,
// so that lines never break inside an option or a name.
[[nodiscard]] std::string Escaped(std::string_view text)
{
    std::string roff = text.starts_with('.') || text.starts_with('\'') ? "\\&" : "";
    for (const char ch : text) {
        if (ch == '\\')
            roff += "\\e";
        else if (ch == '-')
            roff += "\\-";
        else
            roff += ch;
    }
    return roff;
}

// The first word in bold, as man pages set the name of a command or an option.
[[nodiscard]] std::string BoldFirstWord(std::string_view text)
{
    const std::size_t end = std::min(text.find(' '), text.size());
    return "\\fB" + Escaped(text.substr(0, end)) + "\\fR" + Escaped(text.substr(end));
}

// Spaces that a line must not break at, as "\ ".
[[nodiscard]] std::string Unbreakable(std::string_view roff, bool (*keeps)(std::string_view before))
{
    std::string out;
    for (std::size_t k = 0; k < roff.size(); ++k)
        out += roff[k] == ' ' && keeps(roff.substr(0, k)) ? std::string("\\ ") : std::string(1, roff[k]);
    return out;
}

// Inside brackets: an option stays with its value.
[[nodiscard]] bool InsideBrackets(std::string_view before)
{
    const auto opened = std::count(before.begin(), before.end(), '[') + std::count(before.begin(), before.end(), '(');
    const auto closed = std::count(before.begin(), before.end(), ']') + std::count(before.begin(), before.end(), ')');
    return opened > closed;
}

// In a list apart by commas: an item stays whole.
[[nodiscard]] bool InsideListItem(std::string_view before)
{
    return !before.ends_with(',');
}

// A usage line hangs under its command, as the help prints it.
[[nodiscard]] std::string Usage(const THelpItem& item, bool first)
{
    const std::size_t tool = item.Text.find(' ');
    const std::size_t command = item.Text.find(' ', tool + 1);
    const std::size_t hang = std::min(command, item.Text.size()) + 1;
    std::string text = "\\fB" + Escaped(item.Text.substr(0, tool)) + "\\fR";
    const std::string_view rest = std::string_view(item.Text).substr(std::min(tool, item.Text.size()));
    text += Unbreakable(Escaped(rest), InsideBrackets);
    return std::string(first ? ".PP\n" : ".br\n") + ".in +" + std::to_string(hang) + "n\n.ti -" +
           std::to_string(hang) + "n\n" + text + "\n.in -" + std::to_string(hang) + "n\n";
}

[[nodiscard]] std::string Items(std::span<const THelpItem> items)
{
    std::string roff;
    bool firstUsage = true;
    for (const THelpItem& item : items) {
        switch (item.Kind) {
        case THelpItem::TKind::Usage:
            roff += Usage(item, firstUsage || item.StartsBlock);
            firstUsage = false;
            break;
        case THelpItem::TKind::Paragraph:
            roff += ".PP\n" + Escaped(item.Text) + "\n";
            break;
        case THelpItem::TKind::Entry: {
            // As far in as the help puts the descriptions, and two columns past the longest tag.
            const std::size_t tag = std::min(item.Column - item.Indent + 2, kMaxTagWidth);
            roff += ".TP " + std::to_string(tag) + "n\n" + BoldFirstWord(item.Term) + "\n" + Escaped(item.Text) + "\n";
            break;
        }
        case THelpItem::TKind::Indented:
            roff += ".IP \"\" " + std::to_string(item.Indent) + "n\n" +
                    Unbreakable(Escaped(item.Text), InsideListItem) + "\n";
            break;
        }
    }
    return roff;
}

[[nodiscard]] bool IsExitStatus(const THelpItem& item)
{
    return item.Kind == THelpItem::TKind::Paragraph && item.Text.starts_with(kExitStatusLead);
}

} // namespace

std::string ManPage()
{
    std::vector<THelpItem> tool = HelpItems(help::kTool);
    // The tool's help: its usage, then what it says of itself, its exit statuses being a section
    // of their own; each a run of blocks.
    const auto description = std::find_if(tool.begin(), tool.end(), [](const THelpItem& item) {
        return item.Kind != THelpItem::TKind::Usage;
    });
    const auto exitStatus = std::find_if(description, tool.end(), IsExitStatus);
    const auto afterExitStatus = std::find_if(exitStatus == tool.end() ? tool.end() : exitStatus + 1, tool.end(),
                                              [](const THelpItem& item) { return item.StartsBlock; });
    std::vector<THelpItem> statuses(exitStatus, afterExitStatus);
    if (!statuses.empty()) {
        std::string& lead = statuses.front().Text;
        lead.erase(0, std::min(lead.find_first_not_of(' ', kExitStatusLead.size()), lead.size()));
        if (lead.empty())
            statuses.erase(statuses.begin());
    }
    std::vector<THelpItem> rest(description, exitStatus);
    rest.insert(rest.end(), afterExitStatus, tool.end());

    std::string page = ".TH KALIVO\\-CLI 1 \"\" \"" + Escaped(std::string(kToolName) + " " + KALIVO_VERSION) +
                       "\" \"User Commands\"\n"
                       ".nh\n"
                       ".ad l\n"
                       ".SH NAME\n"
                       "kalivo\\-cli \\- the Kalivo configurator's file work without its window\n"
                       ".SH SYNOPSIS\n" +
                       Items(std::span(tool.begin(), description)) + ".SH DESCRIPTION\n" + Items(rest) +
                       ".SH COMMANDS\n";
    for (const TCommand& command : Commands())
        page += ".SS " + Escaped(command.Name) + "\n" + Items(HelpItems(command.Help));
    if (!statuses.empty())
        page += ".SH \"EXIT STATUS\"\n" + Items(statuses);
    return page;
}

} // namespace kalivo::cli
