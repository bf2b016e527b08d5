#include "markup/tokenizer/tokens.h"

#include "markup/dom/attribute_runs.h"

namespace Parsers {

void TagToken::RenameAttribute(std::u16string_view key, const MarkupName& newName) {
    const BasicAttribute renamed(newName, FindAttribute(key)->Value());
    if (!attributesSorted)
        SortAttributes();
    std::erase_if(attributes,
                  [&](const BasicAttribute& old) { return old.Key() == key || old.Key() == renamed.Key(); });
    attributes.insert(std::ranges::lower_bound(attributes, renamed.Key(), {}, &BasicAttribute::Key), renamed);
}

const BasicAttribute* TagToken::SearchAttribute(std::u16string_view key) {
    return FindInRuns(attributes, key);
}

void TagToken::MergeLastAttribute() {
    MergeLastIntoRuns(attributes);
}

void TagToken::SortAttributes() {
    SortByKey(attributes);
    attributesSorted = true;
}

}  // namespace Parsers
