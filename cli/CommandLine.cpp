#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <map>
#include <vector>

namespace kalivo::cli {

namespace {

constexpr std::string_view kEndOfOptions = "--";
constexpr std::string_view kVersionFlag = "--version";

[[nodiscard]] bool IsHelp(std::string_view argument)
{
    return argument == "--help" || argument == "-h";
}

// A lone "-" names standard input or output; it is only ever a value, never an option.
[[nodiscard]] bool LooksLikeOption(std::string_view argument)
{
    return argument.size() > 1 && argument.front() == '-';
}

// The arguments before "--", in the reversed order the parser takes them. An empty value given as
// "--name=" becomes a value of its own, or the parser would take the next argument for it.
[[nodiscard]] std::vector<std::string> ParserArguments(std::span<const std::string> options)
{
    std::vector<std::string> reversed;
    for (auto argument = options.rbegin(); argument != options.rend(); ++argument) {
        if (argument->starts_with(kEndOfOptions) && argument->find('=') == argument->size() - 1) {
            reversed.emplace_back();
            reversed.push_back(argument->substr(0, argument->size() - 1));
        } else {
            reversed.push_back(*argument);
        }
    }
    return reversed;
}

// The parser's own words are not the tool's: its errors and leftovers are turned into the tool's
// messages here, so the parser only ever reports, never prints.
class TToolParser {
public:
    TToolParser()
    {
        app_.set_help_flag();
        app_.allow_extras();
        // One command per line; a later command's name is an argument of the first.
        app_.require_subcommand(0, 1);
        version_ = app_.add_flag(std::string(kVersionFlag));
        for (const TCommand& command : Commands()) {
            CLI::App* sub = app_.add_subcommand(std::string(command.Name));
            sub->set_help_flag();
            // Positional arguments and unknown options are left over, in their order.
            sub->allow_extras();
            TSubcommand& parsed = subcommands_[sub];
            parsed.Command = &command;
            for (const std::string_view name : command.Options)
                parsed.Options.push_back(
                    sub->add_option(std::string(name))->multi_option_policy(CLI::MultiOptionPolicy::TakeAll));
            for (const std::string_view name : command.Flags)
                parsed.Flags.push_back(sub->add_flag(std::string(name)));
        }
    }

    void Parse(std::span<const std::string> options, TToolRequest& request)
    {
        try {
            app_.parse(ParserArguments(options));
        } catch (const CLI::ArgumentMismatch& error) {
            // Only an option's missing value makes one: the parser takes any argument as a value.
            const std::string what = error.what();
            Read(request);
            request.Problem = "the option " + what.substr(0, what.find(':')) + " needs a value";
            return;
        } catch (const CLI::ParseError& error) {
            Read(request);
            request.Problem = error.what();
            return;
        }
        Read(request);
        request.Problem = Check(request, options);
    }

    // A problem before the command, or none named: the tool's own.
    [[nodiscard]] bool ToolProblem() const { return !app_.remaining().empty() || !version_->empty(); }

private:
    void Read(TToolRequest& request) const
    {
        const std::vector<CLI::App*> parsed = app_.get_subcommands();
        if (parsed.empty())
            return;
        const TSubcommand& sub = subcommands_.at(parsed.front());
        request.Command = sub.Command;
        for (const CLI::Option* option : sub.Options)
            if (!option->empty())
                request.Line.Options.emplace(option->get_name(), option->results().front());
        for (const CLI::Option* flag : sub.Flags)
            if (!flag->empty())
                request.Line.Flags.insert(flag->get_name());
        for (std::string& argument : parsed.front()->remaining())
            request.Line.Positionals.push_back(std::move(argument));
    }

    [[nodiscard]] std::string Check(const TToolRequest& request, std::span<const std::string> options) const
    {
        if (const std::vector<std::string> extra = app_.remaining(); !extra.empty())
            return "unknown command \"" + extra.front() + "\"";
        if (!version_->empty())
            return request.Command ? "the option " + std::string(kVersionFlag) + " takes no command" : "";
        if (!request.Command)
            return "missing command";
        for (const std::string& argument : request.Line.Positionals)
            if (LooksLikeOption(argument))
                return "unknown option \"" + argument.substr(0, argument.find('=')) + "\"";
        const TSubcommand& sub = subcommands_.at(app_.get_subcommands().front());
        for (const auto* given : {&sub.Options, &sub.Flags})
            for (const CLI::Option* option : *given)
                if (option->count() > 1)
                    return "the option " + option->get_name() + " is given twice";
        // The parser would take "--json=false" for a flag's value; the tool's flags take none.
        for (const CLI::Option* flag : sub.Flags)
            for (const std::string& argument : options)
                if (argument.starts_with(flag->get_name() + "="))
                    return "the option " + flag->get_name() + " takes no value";
        return {};
    }

    CLI::App app_{"", "kalivo-cli"};
    CLI::Option* version_ = nullptr;
    struct TSubcommand {
        const TCommand* Command = nullptr;
        std::vector<CLI::Option*> Options;
        std::vector<CLI::Option*> Flags;
    };
    std::map<const CLI::App*, TSubcommand> subcommands_;
};

} // namespace

TToolRequest ParseToolRequest(std::span<const std::string> arguments)
{
    const auto end = std::find(arguments.begin(), arguments.end(), kEndOfOptions);
    const std::span<const std::string> options(arguments.begin(), end);
    TToolRequest request;
    TToolParser parser;
    parser.Parse(options, request);
    if (parser.ToolProblem())
        request.Command = nullptr;
    // After "--" every argument is positional, whatever it looks like.
    if (end != arguments.end())
        request.Line.Positionals.insert(request.Line.Positionals.end(), end + 1, arguments.end());
    request.Help = std::any_of(options.begin(), options.end(), [](const std::string& argument) { return IsHelp(argument); });
    request.Version = !request.Command && request.Problem.empty() && !request.Help;
    return request;
}

} // namespace kalivo::cli
