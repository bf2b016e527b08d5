// The local names of the attributes that the import knows. Any other attribute is dropped from its element.
#pragma once

#include <cstdint>

#include "common/name_table.h"

namespace QuorvaneFilters::Import::DOM {

// clang-format off
inline constexpr NameTable ImportAttributeNameTable({
    u"ContentType", u"Extension", u"Id", u"Ignorable", u"MustUnderstand", u"PartName", u"PreserveAttributes",
    u"PreserveElements", u"ProcessContent", u"Requires", u"Target", u"TargetMode", u"Type", u"alt", u"anchor", u"ang",
    u"applyAlignment", u"applyBorder", u"applyFill", u"applyFont", u"applyNumberFormat", u"applyProtection", u"author",
    u"auto", u"b", u"baseColWidth", u"before", u"bestFit", u"borderId", u"bottom", u"builtinId", u"bullet", u"button",
    u"cap", u"char", u"charset", u"class", u"clear", u"clip", u"cm", u"cmpd", u"code", u"collapsed", u"color", u"cs",
    u"customBuiltin", u"customFormat", u"customHeight", u"customStyle", u"customWidth", u"cx", u"cy", u"d", u"date",
    u"date1904",
    u"default", u"defaultColWidth", u"defaultRowHeight", u"descr", u"diagonalDown", u"diagonalUp", u"dirty", u"display",
    u"dpi", u"dyDescent", u"ed", u"edGrp", u"edit", u"embed", u"end", u"eqn", u"ext", u"fill", u"fillId", u"filled",
    u"flip", u"fmla", u"fmt", u"fmtid", u"font", u"fontId", u"footer", u"formatCode", u"formatting", u"frame",
    u"fullDate", u"g", u"gain", u"gamma", u"h", u"hAnsi", u"hR", u"hRule", u"hSpace", u"hash", u"header", u"hidden",
    u"hint", u"history", u"horizontal", u"hr", u"hralign", u"href", u"hrnoshade", u"hrpct", u"hrstd", u"ht", u"hue",
    u"hyperlink", u"iLevel", u"id", u"idx", u"ilvl", u"indent", u"indexed", u"inset", u"insetmode", u"insetpen",
    u"instr", u"joinstyle", u"l", u"lIns", u"lastClr", u"lastColumn", u"lastRow", u"lastValue", u"left", u"leftChars",
    u"legacy", u"len", u"lim", u"line", u"lineRule", u"lines", u"link", u"localSheetId", u"locked", u"lum", u"max",
    u"maxAng", u"maxR", u"maxX", u"maxY", u"min", u"minAng", u"minR", u"minX", u"minY", u"movable", u"movie", u"name",
    u"noCrop", u"noGrp", u"noHBand", u"noMove", u"noResize", u"noRot", u"noSelect", u"noTextEdit", u"noUngrp",
    u"noVBand", u"none", u"null", u"num", u"numCol", u"numFmtId", u"numId", u"oddHBand", u"oddVBand", u"offsetFrom",
    u"ole", u"oleicon", u"oleid", u"on", u"oned", u"opacity", u"orient", u"orientation", u"outline", u"outlineLevel",
    u"outlineLevelCol", u"outlineLevelRow", u"paperSize", u"path", u"patternType", u"perm", u"ph", u"phonetic", u"pict",
    u"pid", u"pivotButton", u"pos", u"position", u"print", u"prst", u"quotePrefix", u"r", u"rIns", u"ref", u"relid",
    u"rgb", u"right", u"rot", u"rotation", u"rtlCol", u"s", u"salt", u"sat", u"scaled", u"script", u"selected",
    u"selection", u"sep", u"shadow", u"shapeId", u"sheetId", u"si", u"sizable", u"sp", u"space", u"spans", u"spcCol",
    u"spid", u"spt", u"src", u"stAng", u"start", u"state", u"stroke", u"style", u"styleId", u"swAng", u"sx", u"sy",
    u"syscol", u"sz", u"t", u"t1", u"t2", u"tIns", u"target", u"text", u"theme", u"thickBot", u"thickBottom",
    u"thickTop", u"tint", u"title", u"top", u"tx", u"ty", u"type", u"uri", u"val", u"value", u"version", u"vert",
    u"vertical", u"vm", u"w", u"wR", u"width", u"wrap", u"x", u"xfId", u"xmlns", u"y", u"zeroHeight",
});
// clang-format on
static_assert(ImportAttributeNameTable.size() == 268);

/// A position in the table. Only the ids that some parser looks for are named.
enum class AttributeId : std::int16_t {
    // Stands for no table entry, so it must not be used as an index into the table.
    Unknown = kUnknownName,
    // Sixteen names come before this one in the table. Adding another ahead of it moves this id
    // and those after it by one; the enumerators follow at compile time, but a number stored
    // elsewhere would not.
    ApplyAlignment = ImportAttributeNameTable.IdOf(u"applyAlignment"),
    ApplyBorder = ImportAttributeNameTable.IdOf(u"applyBorder"),
    ApplyFill = ImportAttributeNameTable.IdOf(u"applyFill"),
    ApplyFont = ImportAttributeNameTable.IdOf(u"applyFont"),
    ApplyNumberFormat = ImportAttributeNameTable.IdOf(u"applyNumberFormat"),
    ApplyProtection = ImportAttributeNameTable.IdOf(u"applyProtection"),
    // Counts characters without the cell padding, unlike defaultColWidth, which includes it.
    BaseColWidth = ImportAttributeNameTable.IdOf(u"baseColWidth"),
    BorderId = ImportAttributeNameTable.IdOf(u"borderId"),
    Bottom = ImportAttributeNameTable.IdOf(u"bottom"),
    // Identifies a built-in cell style whatever its name says, as that name may be translated.
    BuiltinId = ImportAttributeNameTable.IdOf(u"builtinId"),
    // In the content types part this stands beside an Extension on a Default element, or beside a
    // PartName on an Override, which wins for its own part.
    ContentType = ImportAttributeNameTable.IdOf(u"ContentType"),
    CustomHeight = ImportAttributeNameTable.IdOf(u"customHeight"),
    // Moves the day that date serials count from: 1 January 1904 is 0 with the flag set and 1462
    // without it.
    Date1904 = ImportAttributeNameTable.IdOf(u"date1904"),
    DefaultColWidth = ImportAttributeNameTable.IdOf(u"defaultColWidth"),
    DefaultRowHeight = ImportAttributeNameTable.IdOf(u"defaultRowHeight"),
    Extension = ImportAttributeNameTable.IdOf(u"Extension"),
    FillId = ImportAttributeNameTable.IdOf(u"fillId"),
    FontId = ImportAttributeNameTable.IdOf(u"fontId"),
    // Belongs to the numFmt element, where numFmtId is the key that cell formats refer to.
    // Built-in formats may be used by id with no such element.
    FormatCode = ImportAttributeNameTable.IdOf(u"formatCode"),
    Horizontal = ImportAttributeNameTable.IdOf(u"horizontal"),
    Ht = ImportAttributeNameTable.IdOf(u"ht"),
    Id = ImportAttributeNameTable.IdOf(u"id"),
    Indent = ImportAttributeNameTable.IdOf(u"indent"),
    // A colour given as a palette position, one of several ways to write it beside rgb and theme.
    Indexed = ImportAttributeNameTable.IdOf(u"indexed"),
    // The value that a system colour had when the file was written, of use where the system's own
    // colour cannot be asked for.
    LastClr = ImportAttributeNameTable.IdOf(u"lastClr"),
    Left = ImportAttributeNameTable.IdOf(u"left"),
    // With min, the span of columns that one col element describes, counted from 1 with both ends
    // included: min 2 and max 4 mean B to D.
    Max = ImportAttributeNameTable.IdOf(u"max"),
    Min = ImportAttributeNameTable.IdOf(u"min"),
    Name = ImportAttributeNameTable.IdOf(u"name"),
    NumFmtId = ImportAttributeNameTable.IdOf(u"numFmtId"),
    Orientation = ImportAttributeNameTable.IdOf(u"orientation"),
    PaperSize = ImportAttributeNameTable.IdOf(u"paperSize"),
    PartName = ImportAttributeNameTable.IdOf(u"PartName"),
    PatternType = ImportAttributeNameTable.IdOf(u"patternType"),
    R = ImportAttributeNameTable.IdOf(u"r"),
    // Found on different elements, such as a merged range or the range of a shared formula, so the
    // element has to be known before the value means anything.
    Ref = ImportAttributeNameTable.IdOf(u"ref"),
    // Capitalized, as relationship parts write it. The lowercase id, which is also the local name
    // of r:id on a sheet, is a separate table entry, and XML names differ by case.
    RelationshipId = ImportAttributeNameTable.IdOf(u"Id"),
    // Eight hexadecimal digits with alpha first: FFFF0000 is opaque red.
    Rgb = ImportAttributeNameTable.IdOf(u"rgb"),
    Right = ImportAttributeNameTable.IdOf(u"right"),
    S = ImportAttributeNameTable.IdOf(u"s"),
    // A number that stays with the sheet. It gives neither the sheet's place in the workbook nor
    // its part, which is found through the relationship.
    SheetId = ImportAttributeNameTable.IdOf(u"sheetId"),
    Si = ImportAttributeNameTable.IdOf(u"si"),
    Style = ImportAttributeNameTable.IdOf(u"style"),
    T = ImportAttributeNameTable.IdOf(u"t"),
    // The table also holds a lowercase target, which has no enumerator, so the capital matters
    // here.
    Target = ImportAttributeNameTable.IdOf(u"Target"),
    // When absent, the target is a part inside the package; External marks one outside it.
    TargetMode = ImportAttributeNameTable.IdOf(u"TargetMode"),
    Theme = ImportAttributeNameTable.IdOf(u"theme"),
    // Runs from -1 to 1 and changes a colour's lightness: below zero it darkens, so -0.25 turns a
    // lightness of 0.8 into 0.8 * 0.75 = 0.6.
    Tint = ImportAttributeNameTable.IdOf(u"tint"),
    Top = ImportAttributeNameTable.IdOf(u"top"),
    // Capitalized as on a relationship; the lowercase type is another entry, without an id here.
    Type = ImportAttributeNameTable.IdOf(u"Type"),
    Val = ImportAttributeNameTable.IdOf(u"val"),
    Vertical = ImportAttributeNameTable.IdOf(u"vertical"),
    Width = ImportAttributeNameTable.IdOf(u"width"),
    // Points from a cell's format, or from a named cell style, to an entry among the style
    // formats, not among the cell formats.
    XfId = ImportAttributeNameTable.IdOf(u"xfId"),
};

}  // namespace QuorvaneFilters::Import::DOM
