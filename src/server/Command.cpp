/*
 * Builds a request address from the server's URL, the text "cmd" and the command's code, then
 * appends key and value pairs, percent-encoding only the values that come through AddText.
 */
#include "server/Command.h"

#include <utility>

#include "core/Settings.h"
#include "server/Account.h"
#include "server/HttpCtrl.h"

Command::Command(std::string_view commandName)
    : name(commandName), url(g_Settings.serverUrl + "cmd" + std::string(CommandCode(commandName))) {}

Command& Command::AddText(std::string_view key, std::string_view text) {
    return AddRaw(key, CHttpCtrl::urlencode(text));
}

Command& Command::AddRaw(std::string_view key, std::string_view value) {
    // The exchange gives '?' for the first pair and leaves '&' for each later one.
    url.append(1, std::exchange(separator, '&')).append(key).append("=").append(value);
    return *this;
}

Command UserCommand(std::string_view name) { return Command(name).Add("user_seq", g_UserCode); }

std::string_view CommandCode(std::string_view name) {
    // The min keeps substr from throwing on a name shorter than three characters, which gives an
    // empty code.
    return name.substr(std::min(name.size(), std::string_view("CMD").size()));
}
