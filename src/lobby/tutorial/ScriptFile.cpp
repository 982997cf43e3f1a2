/*
 * Turns a packaged tutorial script into conditions and one flat list of entries, which the
 * conditions address by index ranges. Each condition is followed in the data by its own entries,
 * and every count and length is checked before it is used. One bad value discards the whole
 * script.
 */
#include "lobby/tutorial/ScriptFile.h"

#include "core/DataFile.h"
#include "core/Numbers.h"

namespace {
bool ReadEntry(DataFileCtrl& file, ScriptEntry& entry) {
    constexpr int kFixedBytes = 10;
    // The fixed part is 1 + 2 + 2 + 2 + 1 bytes and 2 more for the text length.
    if (file.Remaining() < kFixedBytes) return false;
    // A braced list is evaluated from left to right, so the reads follow the file's order.
    entry = {file.ReadByte(), file.ReadShort(), file.ReadShort(), file.ReadShort(), file.ReadByte()};
    const int length = file.ReadShort();
    if (!InRange(length, 0, std::min(kMaxScriptTextBytes, file.Remaining()))) return false;
    entry.text = file.ReadText(length);
    return true;
}
}  // namespace

Script ReadScript(std::string_view name) {
    DataFileCtrl file;
    file.Open(name);
    const int count = file.ReadShort();
    if (count > kMaxScriptConditions) return {};

    Script script;
    int texts = 0;
    for (int i = 0; i < count; ++i) {
        const ScriptCondition condition{file.ReadByte(),  file.ReadShort(), file.ReadShort(),
                                        file.ReadShort(), file.ReadShort(), file.ReadShort()};
        // Ranges must join without gaps: after a condition with entries 0 to 2, the next one has
        // to begin at 3.
        if (condition.first != std::ssize(script.entries)) return {};
        if (!InRange(condition.end, condition.first, kMaxScriptEntries)) return {};
        script.conditions.push_back(condition);
        while (std::ssize(script.entries) < condition.end) {
            ScriptEntry& entry = script.entries.emplace_back();
            if (!ReadEntry(file, entry)) return {};
            if (!entry.text.empty() && ++texts > kMaxScriptTexts) return {};
        }
    }
    return script;
}
