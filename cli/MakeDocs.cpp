// kalivo-cli-docs MANPAGE COMPLETION: writes the tool's manual page (roff) and its bash completion,
// both made from the help texts and the command table that the tool itself parses and prints.
#include "cli/CommandTable.h"
#include "cli/HelpTexts.h"
#include "cli/OptionNames.h"
#include "fonts/DayLanguages.h"
#include "fonts/DigitStyles.h"
#include "watches/WatchDisplay.h"
#include "wristapp/FileIo.h"

#include <iostream>
#include <string>
#include <string_view>

namespace kalivo::cli {

namespace {

// ManPage cuts off only its length, 7 characters, without comparing the text, so the tool's help
// has to begin with exactly these words.
constexpr std::string_view kUsagePrefix = "Usage: ";

// One help text as lines that roff prints as they are: no filling, no requests, no escapes.
[[nodiscard]] std::string Verbatim(std::string_view text)
{
    // Filling is off from .nf to .fi, so the help's own line breaks and columns survive.
    std::string roff = ".nf\n";
    bool lineStart = true;
    for (const char ch : text) {
        // roff takes a line that begins with a dot or an apostrophe as a request. The zero-width
        // \& before it makes it plain text: ".x-y" becomes "\&.x\-y".
        if (lineStart && (ch == '.' || ch == '\''))
            roff += "\\&";
        if (ch == '\\')
            roff += "\\e";
        else if (ch == '-')
            roff += "\\-";
        else
            roff += ch;
        lineStart = ch == '\n';
    }
    // The closing request must start a line of its own, so the text passed in has to end with a
    // newline.
    return roff + ".fi\n";
}

[[nodiscard]] std::string ManPage()
{
    // The tool's help opens with its usage lines; the rest describes it.
    const std::string_view help = help::kTool;
    // The first blank line parts the usage from the description.
    const std::size_t usageEnd = help.find("\n\n");
    // The + 1 keeps the newline after the last usage line: with usageEnd at 40, the 34 characters
    // from 7 to 40 are taken. The loop below needs a newline at the end of every line.
    const std::string_view usage = help.substr(kUsagePrefix.size(), usageEnd - kUsagePrefix.size() + 1);
    std::string page = ".TH KALIVO\\-CLI 1 \"\" \"" + std::string(kToolName) + " " + KALIVO_VERSION +
                       "\" \"User Commands\"\n"
                       ".SH NAME\n"
                       "kalivo\\-cli \\- the Kalivo configurator's file work without its window\n"
                       ".SH SYNOPSIS\n";
    for (std::string_view rest = usage; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // Continuation lines lose the indent that lined them up under the first. For a line of
        // blanks only, the search gives npos, which min turns into the whole length.
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        page += Verbatim(std::string(line) + "\n") + ".br\n";
        // Steps past the line and its newline. Without a newline, end would be npos, end + 1 would
        // wrap to 0 and the loop would not end.
        rest.remove_prefix(end + 1);
    }
    // The + 2 skips both newlines of the blank line found above.
    page += ".SH DESCRIPTION\n" + Verbatim(help.substr(usageEnd + 2)) + ".SH COMMANDS\n";
    for (const TCommand& command : Commands())
        page += ".SS " + std::string(command.Name) + "\n" + Verbatim(command.Help);
    return page;
}

// The words, one for each entry, that name the entries.
template <typename TEntries, typename TName>
[[nodiscard]] std::string Words(const TEntries& entries, TName name)
{
    std::string words;
    for (const auto& entry : entries)
        words += (words.empty() ? "" : " ") + std::string(name(entry));
    return words;
}

[[nodiscard]] std::string ChoiceOf(const std::string& words)
{
    // compgen keeps the words that begin with what is typed: "p" leaves png of "png bmp". The
    // words land inside double quotes in the script, so they must hold nothing that bash expands
    // there.
    return "COMPREPLY=($(compgen -W \"" + words + "\" -- \"$cur\"))";
}

// The words that may follow an option, as a bash case branch; files when it names none.
[[nodiscard]] std::string OptionValues(std::string_view option)
{
    // mapfile takes one name per line, so a directory with blanks in its name stays one entry,
    // which COMPREPLY=($(...)) would split.
    if (option == kAppDirOption)
        return "mapfile -t COMPREPLY < <(compgen -d -- \"$cur\"); compopt -o filenames 2>/dev/null";
    // Written out rather than made from kWatchCount, which the patch command checks the count
    // against; the two have to agree.
    if (option == kCountOption)
        return ChoiceOf("1 2 3 4 5 6 7 8 9 10");
    if (option == kFormatOption)
        return ChoiceOf("png bmp");
    if (option == kLanguageOption)
        return ChoiceOf(Words(DayLanguages(), [](const TDayLanguage& language) { return language.Code; }));
    if (option == kStyleOption)
        return ChoiceOf(Words(DigitStyles(), [](const TDigitStyle& style) { return style.Name; }));
    if (option == kFontOption)
        return ChoiceOf("2 3");
    if (option == kAlignOption)
        return ChoiceOf("centre left right");
    // The blank before 0 parts the numbers from the last name.
    if (option == kDayOption)
        return ChoiceOf(Words(kDayNames, [](std::string_view name) { return name; }) + " 0 1 2 3 4 5 6");
    // Free text has no words to offer. Without this branch these options would fall through to
    // file names, as a new option does until it gets a branch of its own.
    if (option == kLetterJDOption || option == kLetterWNOption || option == kLabelsOption || option == kTimeOption
        || option == kFontFamilyOption || option == kFontStyleOption || option == kSizeOption)
        return "COMPREPLY=()";
    return "mapfile -t COMPREPLY < <(compgen -f -- \"$cur\"); compopt -o filenames 2>/dev/null";
}

// The words a command's first argument is chosen from; files when it names none.
[[nodiscard]] std::string FirstArgumentWords(std::string_view command)
{
    // Commands are matched by their spelling here, so one renamed in the table alone would
    // silently fall back to files.
    if (command == "preview")
        return "days digits watch";
    if (command == "import" || command == "make")
        return "days digits";
    if (command == "write")
        return "1 2 3 4 5 6 7 8 9 10";
    if (command == "help")
        return Words(Commands(), [](const TCommand& each) { return each.Name; });
    return {};
}

[[nodiscard]] std::string Completion()
{
    std::string commands;
    std::string optionCases;
    std::string wordCases;
    std::string valueCases;
    for (const TCommand& command : Commands()) {
        const std::string name(command.Name);
        commands += name + " ";
        std::string options;
        for (const std::string_view option : command.Options) {
            options += std::string(option) + " ";
            // The script matches these against "command:previous word", so an option can have
            // other values under another command. For patch and --count the line begins
            // "patch:--count)".
            valueCases += "        " + name + ":" + std::string(option) + ") " + OptionValues(option) +
                          "; return ;;\n";
        }
        // Flags get no value case, as the word after a flag is completed like any other.
        for (const std::string_view flag : command.Flags)
            options += std::string(flag) + " ";
        optionCases += "        " + name + ") options=\"" + options + "--help\" ;;\n";
        // A command without words gets no case, which leaves first empty in the script and leads
        // to file names.
        if (const std::string words = FirstArgumentWords(command.Name); !words.empty())
            wordCases += "        " + name + ") first=\"" + words + "\" ;;\n";
    }
    // The order of the script's steps matters. An option's value is tried before the test for a
    // leading "-", since the word after such an option is its value whatever it begins with. The
    // first argument's words are offered only at position 2; files come last.
    return "# bash completion for kalivo-cli, made from its help at build time.\n"
           "_kalivo_cli()\n"
           "{\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           "    if ((COMP_CWORD == 1)); then\n"
           "        COMPREPLY=($(compgen -W \"" + commands + "--help --version\" -- \"$cur\"))\n"
           "        return\n"
           "    fi\n"
           "    local command=${COMP_WORDS[1]} options=\"--help\" first=\"\"\n"
           "    case $command:$prev in\n" + valueCases +
           "    esac\n"
           "    case $command in\n" + optionCases +
           "    esac\n"
           "    if [[ $cur == -* ]]; then\n"
           "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
           "        return\n"
           "    fi\n"
           "    case $command in\n" + wordCases +
           "    esac\n"
           "    if ((COMP_CWORD == 2)) && [[ -n $first ]]; then\n"
           "        COMPREPLY=($(compgen -W \"$first\" -- \"$cur\"))\n"
           "    else\n"
           "        mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
           "        compopt -o filenames 2>/dev/null\n"
           "    fi\n"
           "}\n"
           "complete -F _kalivo_cli kalivo-cli\n";
}

} // namespace

} // namespace kalivo::cli

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: kalivo-cli-docs MANPAGE COMPLETION\n";
        return 2;
    }
    try {
        // The text is built in full before ReplaceFile is called, so a failure while building it
        // leaves the target as it was.
        kalivo::ReplaceFile(argv[1], kalivo::cli::ManPage());
        // A failure here comes after the manual page was written, so exit status 2 does not mean
        // that neither file changed.
        kalivo::ReplaceFile(argv[2], kalivo::cli::Completion());
    } catch (const std::exception& error) {
        std::cerr << "kalivo-cli-docs: " << error.what() << '\n';
        return 2;
    }
    return 0;
}
