/*
 * Hands out the native system unless ReplaceSystem has stored another, which stays owned by its
 * caller.
 */
#include "platform/system.h"

namespace QuorvaneFilters::Platform {
namespace {

System* replacement = nullptr;

}  // namespace

System& CurrentSystem() {
    return replacement != nullptr ? *replacement : NativeSystem();
}

void ReplaceSystem(System* system) {
    replacement = system;
}

}  // namespace QuorvaneFilters::Platform
