/*
 * Wraps a CLI11 parser so that a program binds each flag to a variable of its own and passes its
 * body to `run`. Parsing writes straight into those variables, so they must outlive the call.
 */
#include "app/CommandLine.h"

#include "engine/core/Fault.h"
#include "platform/Version.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace tc {

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser_(std::make_unique<CLI::App>(description, program)) {
    parser_->set_version_flag("--version", program + ' ' + applicationVersion());
}

CommandLine::~CommandLine() = default;

void CommandLine::flag(const std::string& name, bool& value, const std::string& help) {
    parser_->add_flag(name, value, help);
}

void CommandLine::text(const std::string& name, const std::string& kind, std::string& value, const std::string& help) {
    parser_->add_option(name, value, help)->type_name(kind);
}

void CommandLine::number(const std::string& name, int& value, int min, int max, const std::string& help) {
    // The range is enforced while parsing; its empty description only keeps the bounds out of the
    // help text.
    parser_->add_option(name, value, help)->type_name("N")->check(CLI::Range(min, max).description(""));
}

int CommandLine::run(int argc, char** argv, const std::function<int()>& program) {
    const auto refuse = [this](const std::exception& problem, int code) {
        std::cerr << parser_->get_name() << ": " << problem.what() << '\n';
        return code;
    };
    try {
        parser_->parse(argc, argv);
        return program();
    } catch (const CLI::Success& answered) {
        return parser_->exit(answered);
    } catch (const CLI::ParseError& problem) {
        return refuse(problem, 2);
    } catch (const FatalError& problem) {
        return refuse(problem, 1);
    }
}

} // namespace tc
