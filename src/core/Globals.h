#pragma once

#include <type_traits>

// A host may end the game and launch it again while the library stays loaded. Every mutable global is therefore
// defined with DEFINE_GLOBAL, which lets ResetGlobals() give it its initial value back:
//
//     extern int32_t g_UserCode;        // in its owner's header
//     DEFINE_GLOBAL(g_UserCode, -1);    // in its owner's source file
#define DEFINE_GLOBAL(name, ...)      \
    decltype(name) name{__VA_ARGS__}; \
    static const GlobalReset name##Reset([] { name = std::type_identity_t<decltype(name)>{__VA_ARGS__}; })

// Puts every global back to its initial value.
void ResetGlobals();

// One link in the list that ResetGlobals() walks.
class GlobalReset {
public:
    explicit GlobalReset(void (*reset)()) noexcept;

private:
    friend void ResetGlobals();

    void (*reset)();
    const GlobalReset* next;
};
