#pragma once

/** Names a step of the workflow. An edition may leave steps out, so a kind is not a page index. */
enum class PageKind
{
    setup,
    inputs,
    levels,
    measurements,
    filterDesign,
    filterExport
};
