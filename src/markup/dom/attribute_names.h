// The attribute names of HTML, ARIA, SVG and MathML that the parser knows.
#pragma once

#include <cstdint>

#include "common/name_table.h"

namespace Parsers {

// clang-format off
inline constexpr QuorvaneFilters::NameTable AttributeNameTable({
    u"accent-height", u"accept", u"accept-charset", u"accesskey", u"accumulate", u"action", u"additive", u"align",
    u"alignment-baseline", u"allow", u"alphabetic", u"alt", u"amplitude", u"arabic-form", u"aria-activedescendant",
    u"aria-atomic", u"aria-autocomplete", u"aria-braillelabel", u"aria-brailleroledescription", u"aria-busy",
    u"aria-checked", u"aria-colcount", u"aria-colindex", u"aria-colindextext", u"aria-colspan", u"aria-controls",
    u"aria-current", u"aria-describedby", u"aria-description", u"aria-details", u"aria-disabled", u"aria-errormessage",
    u"aria-expanded", u"aria-flowto", u"aria-haspopup", u"aria-hidden", u"aria-invalid", u"aria-keyshortcuts",
    u"aria-label", u"aria-labelledby", u"aria-level", u"aria-live", u"aria-modal", u"aria-multiline",
    u"aria-multiselectable", u"aria-orientation", u"aria-owns", u"aria-placeholder", u"aria-posinset", u"aria-pressed",
    u"aria-readonly", u"aria-relevant", u"aria-required", u"aria-roledescription", u"aria-rowcount", u"aria-rowindex",
    u"aria-rowindextext", u"aria-rowspan", u"aria-selected", u"aria-setsize", u"aria-sort", u"aria-valuemax",
    u"aria-valuemin", u"aria-valuenow", u"aria-valuetext", u"ascent", u"async", u"attributeName", u"attributeType",
    u"autocapitalize", u"autocomplete", u"autofocus", u"autoplay", u"azimuth", u"background", u"baseFrequency",
    u"baseProfile", u"baseline-shift", u"bbox", u"begin", u"bgcolor", u"bias", u"border", u"bordercolor",
    u"bordercolordark", u"bordercolorlight", u"buffered", u"by", u"calcMode", u"cap-height", u"capture", u"cellpadding",
    u"cellspacing", u"challenge", u"char", u"charoff", u"charset", u"checked", u"cite", u"class", u"clip", u"clip-path",
    u"clip-rule", u"clipPathUnits", u"code", u"codebase", u"color", u"color-interpolation",
    u"color-interpolation-filters", u"color-profile", u"color-rendering", u"cols", u"colspan", u"content",
    u"contentScriptType", u"contentStyleType", u"contenteditable", u"contents", u"contextmenu", u"controls", u"coords",
    u"crossorigin", u"csp", u"cursor", u"cx", u"cy", u"d", u"data", u"data-qv-id", u"data-qv-name", u"data-qv-settings",
    u"data-qv-user-id", u"datetime", u"decelerate", u"decoding", u"default", u"defer", u"descent", u"diffuseConstant",
    u"dir", u"direction", u"dirname", u"disabled", u"display", u"divisor", u"dominant-baseline", u"download",
    u"draggable", u"dropzone", u"dur", u"dx", u"dy", u"edgeMode", u"elevation", u"enable-background", u"encoding",
    u"enctype", u"end", u"enterkeyhint", u"exponent", u"face", u"fill", u"fill-opacity", u"fill-rule", u"filter",
    u"filterRes", u"filterUnits", u"flood-color", u"flood-opacity", u"font-family", u"font-size", u"font-size-adjust",
    u"font-stretch", u"font-style", u"font-variant", u"font-weight", u"for", u"form", u"formaction", u"format",
    u"formenctype", u"formmethod", u"formnovalidate", u"formtarget", u"fr", u"frame", u"frameborder", u"from", u"fx",
    u"fy", u"g1", u"g2", u"glyph-name", u"glyph-orientation-horizontal", u"glyph-orientation-vertical", u"glyphRef",
    u"gradientTransform", u"gradientUnits", u"gutter", u"hanging", u"headers", u"height", u"hidden", u"high",
    u"horiz-adv-x", u"horiz-origin-x", u"href", u"hreflang", u"hspace", u"http-equiv", u"id", u"ideographic",
    u"image-rendering", u"in", u"in2", u"inputmode", u"integrity", u"intercept", u"internal", u"intrinsicsize",
    u"ismap", u"itemprop", u"k", u"k1", u"k2", u"k3", u"k4", u"kernelMatrix", u"kernelUnitLength", u"kerning",
    u"keyPoints", u"keySplines", u"keyTimes", u"keytype", u"kind", u"label", u"lang", u"language", u"lengthAdjust",
    u"letter-spacing", u"lighting-color", u"limitingConeAngle", u"link", u"list", u"loading", u"local", u"loop", u"low",
    u"lowsrc", u"manifest", u"marginheight", u"marginwidth", u"marker-end", u"marker-mid", u"marker-start",
    u"markerHeight", u"markerUnits", u"markerWidth", u"mask", u"maskContentUnits", u"maskUnits", u"mathematical",
    u"max", u"maxlength", u"md", u"media", u"method", u"methods", u"min", u"minlength", u"mode", u"multiple", u"muted",
    u"name", u"noresize", u"noshade", u"novalidate", u"nowrap", u"numOctaves", u"offset", u"onload", u"onunload",
    u"opacity", u"open", u"operator", u"optimum", u"order", u"orient", u"orientation", u"origin", u"overflow",
    u"overline-position", u"overline-thickness", u"paint-order", u"panose-1", u"path", u"pathLength", u"pattern",
    u"patternContentUnits", u"patternTransform", u"patternUnits", u"ping", u"placeholder", u"playsinline",
    u"pointer-events", u"points", u"pointsAtX", u"pointsAtY", u"pointsAtZ", u"poster", u"preload", u"preserveAlpha",
    u"preserveAspectRatio", u"primitiveUnits", u"r", u"radius", u"readonly", u"refX", u"refY", u"referrerPolicy",
    u"referrerpolicy", u"rel", u"rendering-intent", u"repeatCount", u"repeatDur", u"required", u"requiredExtensions",
    u"requiredFeatures", u"restart", u"result", u"rev", u"reversed", u"role", u"rotate", u"rows", u"rowspan", u"rules",
    u"rx", u"ry", u"sandbox", u"scale", u"scheme", u"scope", u"scoped", u"scrolling", u"seamless", u"seed", u"selected",
    u"shape", u"shape-rendering", u"size", u"sizes", u"slope", u"slot", u"spacing", u"span", u"specularConstant",
    u"specularExponent", u"speed", u"spellcheck", u"spreadMethod", u"src", u"srcdoc", u"srclang", u"srcset",
    u"standalone", u"start", u"startOffset", u"stdDeviation", u"stemh", u"stemv", u"step", u"stitchTiles",
    u"stop-color", u"stop-opacity", u"strikethrough-position", u"strikethrough-thickness", u"string", u"stroke",
    u"stroke-dasharray", u"stroke-dashoffset", u"stroke-linecap", u"stroke-linejoin", u"stroke-miterlimit",
    u"stroke-opacity", u"stroke-width", u"style", u"summary", u"surfaceScale", u"systemLanguage", u"tabindex",
    u"tableValues", u"target", u"targetX", u"targetY", u"text", u"text-anchor", u"text-decoration", u"text-rendering",
    u"textLength", u"title", u"to", u"transform", u"transform-origin", u"translate", u"type", u"u1", u"u2",
    u"underline-position", u"underline-thickness", u"unicode", u"unicode-bidi", u"unicode-range", u"units-per-em",
    u"url", u"urn", u"usemap", u"v-alphabetic", u"v-hanging", u"v-ideographic", u"v-mathematical", u"valign", u"value",
    u"values", u"vector-effect", u"version", u"vert-adv-y", u"vert-origin-x", u"vert-origin-y", u"viewBox",
    u"viewTarget", u"visibility", u"vspace", u"width", u"widths", u"word-spacing", u"wrap", u"writing-mode", u"x",
    u"x-height", u"x1", u"x2", u"xChannelSelector", u"xmlns", u"y", u"y1", u"y2", u"yChannelSelector", u"z",
    u"zoomAndPan",
});
// clang-format on

/// A position in AttributeNameTable. Only the names that the parser asks for have an enumerator.
enum class AttributeId : std::int16_t {
    Unknown = QuorvaneFilters::kUnknownName,
    Colspan = AttributeNameTable.IdOf(u"colspan"),
    Rowspan = AttributeNameTable.IdOf(u"rowspan"),
    Width = AttributeNameTable.IdOf(u"width"),
    Xmlns = AttributeNameTable.IdOf(u"xmlns"),
};

}  // namespace Parsers
