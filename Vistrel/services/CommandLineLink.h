#pragma once

// The `vistrel` command on the user's PATH: a symbolic link in ~/.local/bin to the command-line
// tool that ships beside the application, made with system calls (no shell reads the path), and
// the MCP server settings that let an AI agent start that tool.

#include <QString>

namespace vistrel {

class CommandLineLink {
public:
    enum class Outcome { installed, failed };
    struct Result {
        Outcome outcome = Outcome::failed;
        // The message the settings show.
        QString message;
    };

    // The tool beside the application's executable, or in the build tree's tool folder.
    static QString toolPath();
    // "~/.local/bin/vistrel".
    static QString defaultLinkPath();

    // Makes `linkPath` a symbolic link to `toolPath`, creating its folder and replacing a file or
    // link of that name in one step; a folder of that name is left alone and reported.
    static Result install(const QString& toolPath, const QString& linkPath = defaultLinkPath());

    // The MCP server settings, five lines: {"mcpServers": {"vistrel": {"command": <tool>, "args": ["mcp"]}}}.
    static QString mcpConfig(const QString& toolPath);
};

} // namespace vistrel
