// Compile-time checks shared by the content tables: a table that uses a key
// twice, splits an entry's block or ends a page with an empty line fails the
// build.
#pragma once

#include "content/content.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace content {

// The longest picture file name a move page may have; the naming rule's file
// name is built at compile time in a buffer of that size.
inline constexpr std::size_t maxPictureFile = 32;

}  // namespace content

namespace content::checks {

// Every (entry, topic) pair of the rows occurs once.
template <class Row>
consteval bool keysUnique(std::span<const Row> rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i].entry == rows[j].entry && rows[i].topic == rows[j].topic)
                return false;
    return true;
}

// The rows of one entry stand together, so the table reads as entry blocks.
template <class Row>
consteval bool entriesInBlocks(std::span<const Row> rows)
{
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].entry == rows[i - 1].entry)
            continue;
        for (std::size_t j = 0; j + 1 < i; ++j)
            if (rows[j].entry == rows[i].entry)
                return false;
    }
    return true;
}

// No topic page is keyed by an entry and its own name: that topic is the overview.
template <class Row>
consteval bool noTopicIsItsEntry(std::span<const Row> rows)
{
    for (const Row& row : rows)
        if (row.entry == row.topic)
            return false;
    return true;
}

template <class Row, class Pred>
consteval std::size_t countIf(std::span<const Row> rows, Pred pred)
{
    std::size_t n = 0;
    for (const Row& row : rows)
        if (pred(row))
            ++n;
    return n;
}

// A page never ends with an empty line.
consteval bool endsWithoutBlank(std::span<const PageLine> lines)
{
    return !lines.empty() && !lines.back().blankAfter;
}

}  // namespace content::checks
