#pragma once

/** The names that this edition is built with. */
namespace product
{

inline constexpr const char* displayName = "Tonvale for Morvane";
inline constexpr const char* version = "1.0.0 (Build 1)";
inline constexpr const char* buildCode = "1";
inline constexpr const char* buildVersion = "1.0.0.1";

/** Names the settings file and the log. */
inline constexpr const char* fileName = "tonvale";

inline constexpr const char* maker = "Kavri";

/** Empty in an edition without a partner. */
inline constexpr const char* partner = "Morvane";

/** Regular expressions for the partner's files among the assets; empty for all of them. */
inline constexpr const char* calibrationFilePattern = "Morvane.*";
inline constexpr const char* targetFilePattern = "Morvane/Zellur.*\\.txt";

} // namespace product
