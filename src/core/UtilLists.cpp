/*
 * Cuts separated text, from a data file or from memory, into the items of a list and reads single
 * items back as integers. The loading and parsing methods replace the list's former contents
 * through Split, which also keeps `count` equal to the number of items.
 */
#include "core/DataFile.h"
#include "core/Numbers.h"
#include "core/Util.h"

namespace {

constexpr int kMaxListFileBytes = 1024;

// What follows the last separator is dropped.
void Split(_LISTDATA& list, std::string_view text, std::string_view separator) {
    list.items.clear();
    // "a;b;" gives two items, while "a;b" gives only "a".
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        list.items.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    list.count = static_cast<int32_t>(list.items.size());
}

// With a negative length the text must end in a null character.
std::string_view TextOf(const char* text, int length) {
    return length < 0 ? std::string_view(text) : std::string_view(text, length);
}

}  // namespace

void CUtil::LoadListData(_LISTDATA* list, std::string_view name) const {
    DataFileCtrl file;
    file.Open(name);
    Split(*list, file.ReadText(kMaxListFileBytes), ";");
}

void CUtil::ParseListData(_LISTDATA* list, const char* text, int length) const {
    Split(*list, TextOf(text, length), ";");
}

void CUtil::ParseListData2(_LISTDATA* list, const char* text, int length) const {
    // The four characters form one separator and must appear together.
    Split(*list, TextOf(text, length), "+e/_");
}

int CUtil::GetParseValue(const _LISTDATA* list, int index) const {
    return HasIndex(list->items, index) ? ParseInt(list->items[index]) : 0;
}
