// The tokenizers of defined names, and of the workbook and sheet names that stand before a '!'.
#pragma once

#include <optional>
#include <string_view>

#include "formula/tokens/tokenizer.h"

/// Reads a workbook's name, which starts after its bracket if it has one, and accepts on the ']' or '!' that ends it.
class WorkbookNameTokenizer final : public Tokenizer {
public:
    /// A bare name has no bracket before it. It holds no quote, and '/' is a delimiter in it like any other operator.
    /// A quoted name stands in brackets inside the quotes of a prefix: it is anything up to the ']', a path or a URL
    /// too, with each quote doubled.
    enum class Form { Bracketed, Bare, Quoted };

    WorkbookNameTokenizer(const TokenContext& context, int first, int last, Form form)
        : Tokenizer(context, first, last), first(first), form(form) {}

    std::u16string_view Text() const { return context.Unquote(context.Slice(first, position - 1), u'\''); }
    /// After a rejection: whether it met a colon before any delimiter. Position() is then the index after the colon.
    bool StoppedAtColon() const { return !hasDelimiter && context.text[position - 1] == u':'; }

    bool hasDelimiter = false;
    bool closedByBracket = false;

private:
    void Consume() override;
    void ConsumeQuoted();
    void SkipToPossibleEnd();

    int first;
    Form form;
};

/// A defined name, which may have a workbook or a sheet before it.
class NameTokenizer final : public Tokenizer {
public:
    NameTokenizer(const TokenContext& context, int first, int last) : Tokenizer(context, first, last), first(first) {}

    static bool StartsName(char16_t c);

    std::u16string_view Text() const { return context.Slice(nameStart, position); }
    /// The workbook or sheet as it is written, with the ']' or '!' after it.
    std::u16string_view Prefix() const { return context.Slice(first, nameStart - 1); }

    std::u16string_view workbook;   ///< Set even when no name follows it.
    std::optional<int> afterColon;  ///< Where it goes on when the stretch starts with a word and a colon.

private:
    enum class State { Start, Name };

    void Consume() override;
    void ReadWorkbookPart();

    State state = State::Start;
    int first;
    int nameStart = 0;
};

/// Reads one sheet name, or two with a colon between them, and accepts on the '!' or the quote that ends them.
class SheetNameTokenizer final : public Tokenizer {
public:
    SheetNameTokenizer(const TokenContext& context, int first, int last)
        : Tokenizer(context, first, last), first(first) {}

    std::u16string_view Sheet() const;
    std::u16string_view LastSheet() const;

    bool firstNeedsQuotes = false;
    bool secondNeedsQuotes = false;
    bool specialCharacter = false;

private:
    enum class State { NameStart, Plain, NeedsQuotes };

    void Consume() override;
    void ConsumePlain(char16_t c);
    void ConsumeInQuotes(char16_t c);
    void TakeNameCharacter(char16_t c);
    /// The current name holds a character that is read only in quotes.
    void NeedQuotes();
    void StartSecondName();
    bool AfterColon() const { return colon >= 0; }

    State state = State::NameStart;
    int first;
    int colon = -1;
    bool afterDoubledQuote = false;
};

/// Reads Sheet!, 'Sheet'!, [Book]Sheet! or '[Book]Sheet'!, and accepts on the '!'.
class WorkSheetPrefixTokenizer final : public Tokenizer {
public:
    WorkSheetPrefixTokenizer(const TokenContext& context, int first, int last) : Tokenizer(context, first, last) {}

    QuorvaneFilters::ExcelFormulas::SheetPrefix prefix;

private:
    void Consume() override;
    bool Take(char16_t c);
    bool ReadWorkbook(bool quoted);
    bool ReadSheets(bool quoted);
};
