/*
 * Parses plain help text into a list of items: usage lines, paragraphs, entries made of a term and
 * its description, and other indented text. Lines() first cuts the text into lines with their
 * indents; THelpParser then walks them once, choosing a handler by indent and content. The
 * handlers share the cursor next_ and the list items_, and may take further lines that continue
 * the item. Blank lines make no item but mark the next one as the start of a block.
 */
#include "cli/HelpItems.h"

#include "cli/Console.h"

#include <algorithm>

namespace kalivo::cli {

namespace {

constexpr std::string_view kUsagePrefix = "Usage: ";
// Two spaces are the least that parts a term from its description, so a term may hold single
// spaces, as "--size N" does.
constexpr std::string_view kGap = "  ";

// Body is a view into the help text, which must outlive the line.
struct TLine {
    std::size_t Indent = 0;
    std::string_view Body; // without the indent; empty for a blank line
};

// A newline at the very end adds no blank line: "a\n" gives one line, "a\n\nb" gives three.
[[nodiscard]] std::vector<TLine> Lines(std::string_view text)
{
    std::vector<TLine> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        // In a line of nothing but spaces the search finds nothing, and the limit makes the indent
        // the whole length, so Body is empty and the line counts as blank.
        const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
        lines.push_back({indent, line.substr(indent)});
        // The last line may have no newline, so end + 1 is held to the size to keep remove_prefix
        // within the text.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// Joins wrapped lines with one space between them, whatever spaces ended the line; blank input
// leaves the text as it was.
void AppendWords(std::string& text, std::string_view words)
{
    while (!words.empty() && words.back() == ' ')
        words.remove_suffix(1);
    if (words.empty())
        return;
    if (!text.empty())
        text += ' ';
    text += words;
}

// The first form needs the prefix at column 0. Further forms are indented and start with the
// tool's name, which counts just while a usage block is open, so that other indented text may
// start with that name.
[[nodiscard]] bool StartsUsage(const TLine& line, bool inUsage)
{
    return (line.Indent == 0 && line.Body.starts_with(kUsagePrefix)) ||
           (inUsage && line.Indent > 0 && line.Body.starts_with(std::string(kToolName) + " "));
}

[[nodiscard]] THelpItem Item(THelpItem::TKind kind, bool startsBlock, std::size_t indent, std::string_view term = {})
{
    THelpItem item;
    item.Kind = kind;
    item.StartsBlock = startsBlock;
    item.Indent = indent;
    item.Term = term;
    return item;
}

class THelpParser {
public:
    explicit THelpParser(std::string_view help) : lines_(Lines(help)) {}

    // The list is moved out at the end, so a parser is good for one call.
    [[nodiscard]] std::vector<THelpItem> Items()
    {
        bool startsBlock = true;
        bool inUsage = false;
        for (next_ = 0; next_ < lines_.size();) {
            // The cursor moves on before the handler runs, so Peek() in a handler sees the line
            // below this one.
            const TLine& line = lines_[next_++];
            if (line.Body.empty()) {
                startsBlock = true;
                inUsage = false;
                continue;
            }
            // Must be tested first: by indent alone a usage line would pass for a paragraph or for
            // indented text.
            if (StartsUsage(line, inUsage)) {
                inUsage = true;
                Usage(line, startsBlock);
            } else if (line.Indent == 0) {
                Paragraph(line, startsBlock);
            } else {
                Indented(line, startsBlock);
            }
            startsBlock = false;
        }
        return std::move(items_);
    }

private:
    [[nodiscard]] const TLine* Peek() const { return next_ < lines_.size() ? &lines_[next_] : nullptr; }

    // The lines below that lie further in than `indent`, added to the text.
    void Continue(std::string& text, std::size_t indent, bool stopAtUsage)
    {
        while (const TLine* line = Peek()) {
            // The line that ends the item is not taken; the main loop handles it next.
            if (line->Body.empty() || line->Indent <= indent || (stopAtUsage && StartsUsage(*line, true)))
                return;
            AppendWords(text, line->Body);
            ++next_;
        }
    }

    void Usage(const TLine& line, bool startsBlock)
    {
        THelpItem item = Item(THelpItem::TKind::Usage, startsBlock, line.Indent);
        std::string_view body = line.Body;
        if (body.starts_with(kUsagePrefix))
            body.remove_prefix(kUsagePrefix.size());
        AppendWords(item.Text, body);
        // The limit is 0 rather than the line's own indent, so a wrapped line belongs to its usage
        // form even if it lies no further in; the next form still ends it.
        Continue(item.Text, 0, true);
        items_.push_back(std::move(item));
    }

    void Paragraph(const TLine& line, bool startsBlock)
    {
        // Neighbouring lines at column 0 make one paragraph. After a blank line or an item of
        // another kind a new one starts.
        if (!startsBlock && !items_.empty() && items_.back().Kind == THelpItem::TKind::Paragraph) {
            AppendWords(items_.back().Text, line.Body);
            return;
        }
        THelpItem item = Item(THelpItem::TKind::Paragraph, startsBlock, 0);
        AppendWords(item.Text, line.Body);
        items_.push_back(std::move(item));
    }

    // An entry when a gap parts a term from its description, or when the description follows on
    // lines further in; indented text otherwise.
    void Indented(const TLine& line, bool startsBlock)
    {
        const std::size_t gap = line.Body.find(kGap);
        const TLine* below = Peek();
        if (gap != std::string_view::npos) {
            const std::size_t description = line.Body.find_first_not_of(' ', gap);
            THelpItem item = Item(THelpItem::TKind::Entry, startsBlock, line.Indent, line.Body.substr(0, gap));
            // Body lacks the indent, so it is added back to get the column in the full line. For "
            // --size N  Pixels" the indent is 2, the gap is at 8 and the description at 10 in
            // Body, which makes column 12.
            item.Column = line.Indent + description;
            AppendWords(item.Text, line.Body.substr(description));
            Continue(item.Text, line.Indent, false);
            items_.push_back(std::move(item));
        } else if (below && !below->Body.empty() && below->Indent > line.Indent) {
            // Here the whole line is the term, and the indent of the first line below gives the
            // description's column.
            THelpItem item = Item(THelpItem::TKind::Entry, startsBlock, line.Indent, line.Body);
            item.Column = below->Indent;
            Continue(item.Text, line.Indent, false);
            items_.push_back(std::move(item));
        } else if (!startsBlock && !items_.empty() && items_.back().Kind == THelpItem::TKind::Indented &&
                   items_.back().Indent == line.Indent) {
            // Lines at the same indent flow together into one item; a different indent starts
            // another.
            AppendWords(items_.back().Text, line.Body);
        } else {
            THelpItem item = Item(THelpItem::TKind::Indented, startsBlock, line.Indent);
            AppendWords(item.Text, line.Body);
            items_.push_back(std::move(item));
        }
    }

    std::vector<TLine> lines_;
    // Index of the next line not yet taken; Items() and Continue() both move it on.
    std::size_t next_ = 0;
    std::vector<THelpItem> items_;
};

} // namespace

std::vector<THelpItem> HelpItems(std::string_view help)
{
    return THelpParser(help).Items();
}

} // namespace kalivo::cli
