#pragma once

#include <string>
#include <string_view>

#include "platform/store/StoreBackend.h"

namespace app {

// A store's key and value as one line of a script, read back exactly:
// `store int "KEY" 3`, `store float "KEY" 0.1`, `store text "KEY" "a \"b\"\n"`. Texts and keys
// are in double quotes with \" \\ \n \r \t and \xNN for every byte outside printable ASCII, so
// the line is plain ASCII whatever the text holds; a float is its shortest exact form.
std::string StoreLine(std::string_view key, const platform::StoreValue& value);

// Whether a line of a script is a store line (its first word is `store`).
bool IsStoreLine(std::string_view line);

// Reads a store line; empty on success, else what is wrong with it. A `#` after the value
// starts a comment.
std::string ReadStoreLine(std::string_view line, std::string& key, platform::StoreValue& value);

}  // namespace app
