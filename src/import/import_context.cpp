#include "import/import_context.h"

#include "numformat/services.h"

namespace QuorvaneFilters::Import {
namespace {

/// For the names of the parts, and for a part that is read in more than one role. Reading this much of elements takes
/// about half a second in the release build.
constexpr std::uint64_t kSpareBytesToRead = std::uint64_t{16} << 20;

[[noreturn]] void FailToExtract(Packaging::ExtractStatus status) {
    Fail(status == Packaging::ExtractStatus::OutOfMemory ? FilterResult::OutOfMemory : FilterResult::ReadError);
}

}  // namespace

WorkbookImportContext::WorkbookImportContext(std::span<const std::uint8_t> data, FilterSettings* settings)
    : data(data),
      settings(settings),
      bytesToRead(Packaging::kBestDeflateRatio * data.size() + kSpareBytesToRead),
      bytesToReadAgain(kSpareBytesToRead),
      workbook(settings != nullptr ? settings->deviceContext : nullptr, memory) {}

WorkbookImportContext::~WorkbookImportContext() {
    ClearNumberFormatCache();
}

bool ReadPart(WorkbookImportContext& context, std::u16string_view partName, Parsers::XmlNodeReceiver& parser,
              PartNeed need) {
    context.bytesToRead.Spend(partName.size());
    const Packaging::DocumentPart* part = Packaging::FindPackagePart(context.package, partName);
    if (part == nullptr) {
        if (need == PartNeed::Required)
            Fail(FilterResult::Failed);
        return false;
    }
    // A member that cannot be read fails as such, before its size is charged.
    if (const Packaging::ExtractStatus status = part->Verify(); status != Packaging::ExtractStatus::Ok)
        FailToExtract(status);
    if (!context.membersRead.insert(part->Data()).second)
        context.bytesToReadAgain.Spend(part->Size());
    const MemoryCharge partBytes(&context.memory, part->Size());
    Platform::GlobalBlock block;
    if (const Packaging::ExtractStatus status = part->Extract(block); status != Packaging::ExtractStatus::Ok)
        FailToExtract(status);
    context.bytesToRead.Spend(part->Size());
    Parsers::ParseXmlPart(parser, {static_cast<std::uint8_t*>(block.get()), part->Size()}, &context.memory);
    return true;
}

Parsers::RelationshipList ReadPartRelationships(WorkbookImportContext& context, std::u16string_view partName) {
    const std::u16string_view directory = partName.substr(0, partName.rfind(u'/') + 1);
    std::u16string name(directory);
    name.append(u"_rels/").append(partName.substr(directory.size())).append(context.relationshipSuffix);

    Parsers::RelationshipList relationships(context.memory);
    Parsers::RelationParser parser(relationships, directory, context.workbook);
    ReadPart(context, name, parser, PartNeed::Optional);
    return relationships;
}

}  // namespace QuorvaneFilters::Import
