#pragma once

#include "formula/tokens/tokenizer.h"

/// Reads an array constant from its '{' to its '}'. Quotes are not tracked, so a string in it cannot hold ',', ';' or
/// '}'. The rows may differ in length.
class ArrayTokenizer final : public Tokenizer {
public:
    ArrayTokenizer(const TokenContext& context, int open, int close)
        : Tokenizer(context, open + 1, close), open(open), elementStart(open + 1) {}

    ArrayConstant* token = nullptr;  ///< Set when it accepts.

private:
    void Consume() override;
    /// Null unless all of the stretch is one literal.
    Constant* RecognizeArrayElement(int start, int end) const;

    int open;
    int elementStart;
    ArrayConstant::Row row;
    QuorvaneFilters::ArenaVector<ArrayConstant::Row> rows;
};
