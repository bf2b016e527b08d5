/*
 * Makes derived classes uncopyable and unmovable by default, and serves only as a base.
 */
#pragma once

namespace QuorvaneFilters {

class NonCopyable {
public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;

protected:
    NonCopyable() = default;
    ~NonCopyable() = default;
};

}  // namespace QuorvaneFilters
