// Finds out by trial which operand stands at a place. Each answer is null when none does.
#pragma once

#include "formula/tokens/cell_reference_tokenizer.h"
#include "formula/tokens/token.h"

/// The operand that, with its prefix operators, begins at the start of the gap.
Expression* RecognizeOperand(const TokenContext& context, int gapStart, int gapEnd);

Expression* RecognizeCellReference(const TokenContext& context, int start, int end,
                                   CellReferenceTokenizer::Start startState);

/// What starts like a name: a direction word, a reference behind an unquoted sheet name, or a defined name.
Expression* RecognizeName(const TokenContext& context, int start, int end);
