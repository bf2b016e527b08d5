#pragma once

#include "formula/tokens/tokenizer.h"

/// Reads a cell, or a range of cells, of whole columns or of whole rows, in the notation of the parse.
class CellReferenceTokenizer final : public Tokenizer {
public:
    enum class Start { Address, Prefix };

    CellReferenceTokenizer(const TokenContext& context, int first, int last, Start start)
        : Tokenizer(context, first, last), state(start == Start::Prefix ? State::Prefix : State::AddressStart) {}

    CellReference::Fields fields;

private:
    using Address = QuorvaneFilters::ExcelFormulas::WrittenAddress;
    using Part = QuorvaneFilters::ExcelFormulas::WrittenPart;

    enum class State {
        Prefix,
        AddressStart,
        // A1
        AfterFirstDollar,
        ColumnLetters,
        AfterRowDollar,
        RowDigits,
        // R1C1, for the row and then for the column
        AfterLetter,
        IndexDigits,
        AfterOpeningBracket,
        AfterOffsetSign,
        OffsetDigits,
        AfterClosingBracket,
    };

    void Consume() override;
    void ReadPrefix();
    void StartA1Address(char16_t c);
    void StartR1C1Address(char16_t c);
    void ConsumeA1(char16_t c);
    void ConsumeR1C1(char16_t c);
    /// For a character that does not continue the R1C1 row or column.
    void EndR1C1Part(char16_t c);
    /// For a character that does not continue the address.
    void EndAddress(char16_t c);

    void BeginPart(Part& next, bool absolute);
    /// Adds the character just read to the current part.
    void Append(State next);
    /// Goes on in that state, or ends the reference if the stretch is over and the state allows it.
    void Enter(State next);

    bool IsA1() const { return context.notation == QuorvaneFilters::ExcelFormulas::ReferenceStyle::A1; }
    Address& Current() { return inSecondAddress ? fields.second : fields.first; }
    bool IsComplete() const;

    State state;
    bool inSecondAddress = false;
    Part* part = nullptr;
};
