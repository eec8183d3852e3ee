// How a family's catalog page looks: its tab, its manufacturer line, the names of its controls
// and the caption rows of the string table they carry. Read from the family file beside the
// family's traits, but no part of the core model: only the page and the windows that name a
// family by its tab read it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace torvik {

// A caption of a catalog page: its control name, German text and string-table tag (0: none).
struct PageCaption {
    std::string name;
    std::string german;
    int tag = 0;
    friend bool operator==(const PageCaption&, const PageCaption&) = default;
};

// One frequency-range row of a page: its caption and the label that shows the material's range.
struct RangeRow {
    PageCaption caption;
    std::string valueName;
    friend bool operator==(const RangeRow&, const RangeRow&) = default;
};

// A fixed text beside a value, such as the "MHz" after the iron-powder range.
struct FixedLabel {
    std::string name;
    std::string text;
    friend bool operator==(const FixedLabel&, const FixedLabel&) = default;
};

struct ColourCodeControls {
    PageCaption caption;
    std::string upperName;
    std::string lowerName;
    friend bool operator==(const ColourCodeControls&, const ColourCodeControls&) = default;
};

// The control names and caption tags of a family's catalog page, and the extras it shows.
struct PageControls {
    std::string prefix; // for captions that have no name of their own: prefix + a suffix
    std::string sizeList;
    std::string materialList;
    std::string outerDiameter;
    std::string innerDiameter;
    std::string height;
    std::string outerDiameterUnit;
    std::string innerDiameterUnit;
    std::string heightUnit;
    std::string al;
    std::string initialPermeability;
    std::string note;
    int outerDiameterTag = 0;
    int innerDiameterTag = 0;
    int sizeCaptionTag = 0;
    int sizeToolTipTag = 0;
    int materialToolTipTag = 0;
    std::optional<PageCaption> rangeHeading;
    std::vector<RangeRow> ranges; // one per entry of a material's frequencyRanges
    std::optional<FixedLabel> rangeUnit;
    std::string applicationLabel; // empty: the page shows no application group
    std::optional<ColourCodeControls> colourCode;
    friend bool operator==(const PageControls&, const PageControls&) = default;
};

struct FamilyView {
    std::string tabCaption;
    int tabTag = 0;
    std::string tabToolTip;
    std::string manufacturer;
    int manufacturerTag = 0;
    PageControls controls;
    friend bool operator==(const FamilyView&, const FamilyView&) = default;
};

} // namespace torvik
