/*
 * Builds a bash completion script by setting lists from the command table and other tables into a
 * fixed shell skeleton. Completion() first collects two sets of case branches, one per command and
 * one per distinct option, then joins them with the skeleton; TWords and Offer() turn word lists
 * into shell arguments. When the script runs, _kalivo_cli sorts the earlier words into options,
 * values and positionals, and a helper fills COMPREPLY from that. The lists are fixed when the
 * script is made, so it must be made again after a table changes.
 */
#include "cli/Completion.h"

#include "cli/CommandTable.h"
#include "cli/FontPatterns.h"
#include "cli/OptionNames.h"
#include "fonts/DayLanguages.h"
#include "fonts/DigitStyles.h"
#include "fonts/PixelFont.h"
#include "lcd/ImageFiles.h"
#include "watches/WatchDisplay.h"
#include "watches/WatchNames.h"

#include <set>
#include <span>
#include <string_view>

namespace kalivo::cli {

namespace {

// Words as bash's $'...' quoting gives them, one a line, so that a name may hold spaces.
class TWords {
public:
    TWords& Add(std::string_view word)
    {
        // A backslash and the letter n go into the script here, not a newline; bash turns them
        // into one when it reads $'...'. Adding 1 and then 2 gives 1\n2.
        if (!text_.empty())
            text_ += "\\n";
        for (const char ch : word) {
            // Inside $'...' a backslash starts an escape and a single quote ends the string, so
            // each gets a backslash in front: it's becomes it\'s.
            if (ch == '\\' || ch == '\'')
                text_ += '\\';
            text_ += ch;
        }
        return *this;
    }
    // Both ends are included; nothing is added when `from` is above `to`.
    TWords& AddNumbers(int from, int to)
    {
        for (int number = from; number <= to; ++number)
            Add(std::to_string(number));
        return *this;
    }
    // `name` picks the word out of an entry. Its result needs to live just until Add() has copied
    // it, so a view is enough.
    template <typename TEntries, typename TName> TWords& AddEach(const TEntries& entries, TName name)
    {
        for (const auto& entry : entries)
            Add(name(entry));
        return *this;
    }
    [[nodiscard]] std::string Quoted() const { return "$'" + text_ + "'"; }

private:
    std::string text_;
};

// The words are fixed now, but $cur stays a shell variable that is expanded at completion time.
// The words days and digits give _kalivo_cli_offer "$cur" $'days\ndigits'.
[[nodiscard]] std::string Offer(const TWords& words)
{
    return "_kalivo_cli_offer \"$cur\" " + words.Quoted();
}

// A watch is offered by its number, counted from 1, as well as by its name.
[[nodiscard]] TWords Watches()
{
    return TWords().AddNumbers(1, kWatchCount).AddEach(WatchNames, [](std::string_view name) { return name; });
}

[[nodiscard]] TWords CommandNames()
{
    return TWords().AddEach(Commands(), [](const TCommand& command) { return command.Name; });
}

// What completes the value of an option: its choices, nothing where any text goes, else files.
[[nodiscard]] std::string OptionValues(std::string_view option)
{
    // An option that matches none of these tests gets file names from the last line, so a new
    // option whose value is not a file needs a branch here.
    if (option == kAppDirOption)
        return "_kalivo_cli_files \"$cur\" -d";
    if (option == kCountOption)
        return Offer(TWords().AddNumbers(1, kWatchCount));
    if (option == kFormatOption)
        return Offer(TWords().AddEach(kImageFormats, [](const TImageFormat& format) { return format.Name; }));
    if (option == kLanguageOption)
        return Offer(TWords().AddEach(DayLanguages(), [](const TDayLanguage& language) { return language.Code; }));
    if (option == kStyleOption)
        return Offer(TWords().AddEach(DigitStyles(), [](const TDigitStyle& style) { return style.Name; }));
    if (option == kFontOption)
        return Offer(TWords()
                         .Add(std::to_string(TwoLetterFont().MaxLetters()))
                         .Add(std::to_string(ThreeLetterFont().MaxLetters())));
    // Day numbers count from 0, unlike the watch numbers, so the last one is kDayCount - 1.
    if (option == kDayOption)
        return Offer(TWords().AddEach(kDayNames, [](std::string_view name) { return name; }).AddNumbers(0, kDayCount - 1));
    // Offers the spellings in kAlignments; "center", which AlignOption() also takes, is not among
    // them.
    if (option == kAlignOption)
        return Offer(TWords().AddEach(kAlignments, [](const TAlignmentName& alignment) { return alignment.Name; }));
    // An empty COMPREPLY offers nothing. Without this branch these free-form values would be
    // completed as file names.
    if (option == kLetterJDOption || option == kLetterWNOption || option == kLabelsOption || option == kTimeOption
        || option == kFontFamilyOption || option == kFontStyleOption || option == kSizeOption)
        return "COMPREPLY=()";
    return "_kalivo_cli_files \"$cur\" -f";
}

// The script looks for a word in this list with a space on either side, and swaps the spaces for
// newlines to offer the list, so a name in it must not hold a space itself.
[[nodiscard]] std::string Joined(std::span<const std::string_view> words)
{
    std::string joined;
    for (const std::string_view word : words) {
        if (!joined.empty())
            joined += ' ';
        joined += word;
    }
    return joined;
}

} // namespace

std::string Completion()
{
    std::string commandOptions;
    std::string valueCases;
    std::set<std::string_view> seen;
    for (const TCommand& command : Commands()) {
        // A command without options still gets its branch, with both lists empty: import)
        // values="" flags="" ;;. The script then offers just --help for a word that starts with a
        // dash.
        commandOptions += "        " + std::string(command.Name) + ") values=\"" + Joined(command.Options) +
                          "\" flags=\"" + Joined(command.Flags) + "\" ;;\n";
        for (const std::string_view option : command.Options) {
            // Each option's values, once: an option means the same in every command that takes it.
            if (!seen.insert(option).second)
                continue;
            valueCases += "        " + std::string(option) + ") " + OptionValues(option) + " ;;\n";
        }
    }
    // Kept without "watch" because import and make offer exactly these two; preview adds "watch"
    // to a copy of its own.
    const TWords kinds = TWords().Add("days").Add("digits");
    // The order of tests in _kalivo_cli matters: a value still owed to an option comes first, then
    // --name=value, then option names, then positionals. An "=" standing alone leaves the option
    // pending, so for --align = le the word le is completed as a value of --align. A lone "-"
    // counts as positional. The last case matches command, positional count and first positional:
    // after "preview watch" the key is preview:1:watch and watches are offered, while
    // preview:1:days falls through to files. The catch-all must therefore stay last.
    return "# bash completion for kalivo-cli, made from its help and tables at build time.\n"
           "\n"
           "# The word typed as the tool will read it: without an opening quote or backslashes.\n"
           "_kalivo_cli_typed()\n"
           "{\n"
           "    local typed=${1#[\\\"\\']}\n"
           "    printf '%s' \"${typed//\\\\/}\"\n"
           "}\n"
           "\n"
           "# Offers those of the words, one a line, that start with the word typed, in any case, as the\n"
           "# tool takes them; the shell quotes a word that holds a space as it quotes a file name.\n"
           "_kalivo_cli_offer()\n"
           "{\n"
           "    local typed word\n"
           "    typed=$(_kalivo_cli_typed \"$1\")\n"
           "    COMPREPLY=()\n"
           "    while IFS= read -r word; do\n"
           "        if [[ -n $word && ${word,,} == \"${typed,,}\"* ]]; then\n"
           "            COMPREPLY+=(\"$word\")\n"
           "            [[ $word == *' '* ]] && compopt -o filenames 2>/dev/null\n"
           "        fi\n"
           "    done <<< \"$2\"\n"
           "    return 0\n"
           "}\n"
           "\n"
           "# Files (-f) or folders (-d) that start with the word typed.\n"
           "_kalivo_cli_files()\n"
           "{\n"
           "    local typed\n"
           "    typed=$(_kalivo_cli_typed \"$1\")\n"
           "    mapfile -t COMPREPLY < <(compgen \"$2\" -- \"$typed\")\n"
           "    compopt -o filenames 2>/dev/null\n"
           "    return 0\n"
           "}\n"
           "\n"
           "_kalivo_cli_value()\n"
           "{\n"
           "    local cur=$2\n"
           "    case $1 in\n" +
           valueCases +
           "        *) COMPREPLY=() ;;\n"
           "    esac\n"
           "}\n"
           "\n"
           "_kalivo_cli()\n"
           "{\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} command=${COMP_WORDS[1]} word option=\"\" ended=0 k\n"
           "    local values=\"\" flags=\"\"\n"
           "    local -a positionals=()\n"
           "    if ((COMP_CWORD == 1)); then\n"
           "        " + Offer(CommandNames().Add("--help").Add("--version")) + "\n"
           "        return\n"
           "    fi\n"
           "    case $command in\n" +
           commandOptions +
           "    esac\n"
           "    # The words before the one typed: options, their values (\"--lang de\", \"--lang=de\", or\n"
           "    # \"--lang = de\" as bash parts it), and the positional arguments, every word after \"--\".\n"
           "    for ((k = 2; k < COMP_CWORD; ++k)); do\n"
           "        word=${COMP_WORDS[k]}\n"
           "        if [[ -n $option ]]; then\n"
           "            [[ $word == = ]] || option=\"\"\n"
           "        elif ((ended)); then\n"
           "            positionals+=(\"$word\")\n"
           "        elif [[ $word == -- ]]; then\n"
           "            ended=1\n"
           "        elif [[ \" $values \" == *\" $word \"* ]]; then\n"
           "            option=$word\n"
           "        elif [[ $word != -?* ]]; then\n"
           "            positionals+=(\"$word\")\n"
           "        fi\n"
           "    done\n"
           "    if [[ -n $option ]]; then\n"
           "        [[ $cur == = ]] && cur=\"\"\n"
           "        _kalivo_cli_value \"$option\" \"$cur\"\n"
           "        return\n"
           "    fi\n"
           "    if ((!ended)) && [[ $cur == --*=* ]]; then\n"
           "        option=${cur%%=*}\n"
           "        COMPREPLY=()\n"
           "        [[ \" $values \" == *\" $option \"* ]] && _kalivo_cli_value \"$option\" \"${cur#*=}\"\n"
           "        return\n"
           "    fi\n"
           "    if ((!ended)) && [[ $cur == -* ]]; then\n"
           "        local options=\"$values $flags --help\" line=$'\\n'\n"
           "        _kalivo_cli_offer \"$cur\" \"${options// /$line}\"\n"
           "        return\n"
           "    fi\n"
           "    case $command:${#positionals[@]}:${positionals[0]} in\n"
           "        write:*) " + Offer(Watches()) + " ;;\n"
           "        preview:0:*) " + Offer(TWords(kinds).Add("watch")) + " ;;\n"
           "        preview:1:watch) " + Offer(Watches()) + " ;;\n"
           "        import:0:* | make:0:*) " + Offer(kinds) + " ;;\n"
           "        help:0:*) " + Offer(CommandNames()) + " ;;\n"
           "        help:*) COMPREPLY=() ;;\n"
           "        *) _kalivo_cli_files \"$cur\" -f ;;\n"
           "    esac\n"
           "}\n"
           "complete -F _kalivo_cli kalivo-cli\n";
}

} // namespace kalivo::cli
