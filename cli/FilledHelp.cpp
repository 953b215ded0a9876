#include "cli/FilledHelp.h"

#include "cli/HelpItems.h"

#include <vector>

namespace kalivo::cli {

namespace {

constexpr std::string_view kUsagePrefix = "Usage: ";

enum class TUnits { Words, Usage, ListItems };

// What a line may be broken between: words; in usage lines what stands between brackets stays
// together, so that an option is never parted from its value; in an indented list only the
// items apart by commas are broken between, so that a name stays whole.
[[nodiscard]] std::vector<std::string> Units(std::string_view text, TUnits units)
{
    std::vector<std::string> words(1);
    int depth = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char ch = text[k];
        const bool breaks = units == TUnits::ListItems ? k > 0 && text[k - 1] == ',' : depth == 0;
        if (ch == ' ' && breaks) {
            words.emplace_back();
            continue;
        }
        if (units == TUnits::Usage && (ch == '[' || ch == '('))
            ++depth;
        if (units == TUnits::Usage && (ch == ']' || ch == ')') && depth > 0)
            --depth;
        words.back() += ch;
    }
    return words;
}

// The words filled into lines after `lead`, the lines below it `hang` columns in.
void Fill(std::string& out, std::string lead, std::size_t hang, const std::vector<std::string>& words, std::size_t width)
{
    std::string line = std::move(lead);
    bool empty = true;
    for (const std::string& word : words) {
        if (!empty && line.size() + 1 + word.size() > width) {
            out += line + '\n';
            line.assign(hang, ' ');
            empty = true;
        }
        line += (empty ? "" : " ") + word;
        empty = false;
    }
    out += line + '\n';
}

// Usage lines go on under the command's name: "Usage: kalivo-cli write " and its like.
[[nodiscard]] std::size_t UsageHang(const std::vector<std::string>& words)
{
    return kUsagePrefix.size() + words[0].size() + 1 + (words.size() > 2 ? words[1].size() + 1 : 0);
}

// The description starts where the text starts it, so that entries line up, but takes at least
// half the line; a term that reaches it stands on a line of its own.
void Entry(std::string& out, const THelpItem& item, std::size_t width)
{
    const std::size_t hang = std::min(item.Column, width / 2);
    std::string lead = std::string(item.Indent, ' ') + item.Term;
    if (lead.size() + 2 > hang) {
        out += lead + '\n';
        lead.clear();
    }
    lead.resize(hang, ' ');
    Fill(out, lead, hang, Units(item.Text, TUnits::Words), width);
}

} // namespace

std::string FilledHelp(std::string_view help, std::size_t width)
{
    std::string out;
    bool firstUsage = true;
    for (const THelpItem& item : HelpItems(help)) {
        if (item.StartsBlock && !out.empty())
            out += '\n';
        switch (item.Kind) {
        case THelpItem::TKind::Usage: {
            const std::vector<std::string> words = Units(item.Text, TUnits::Usage);
            Fill(out, firstUsage ? std::string(kUsagePrefix) : std::string(kUsagePrefix.size(), ' '), UsageHang(words),
                 words, width);
            firstUsage = false;
            break;
        }
        case THelpItem::TKind::Paragraph:
            Fill(out, {}, 0, Units(item.Text, TUnits::Words), width);
            break;
        case THelpItem::TKind::Entry:
            Entry(out, item, width);
            break;
        case THelpItem::TKind::Indented:
            Fill(out, std::string(item.Indent, ' '), item.Indent, Units(item.Text, TUnits::ListItems), width);
            break;
        }
    }
    return out;
}

} // namespace kalivo::cli
