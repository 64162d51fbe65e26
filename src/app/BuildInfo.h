#pragma once

// The maker's lines shown on the login window; settings of the build.
namespace app::build {
inline constexpr const char* kMakerName = "THORNQUILL";
inline constexpr const char* kMakerAddress = "14 Ledger Lane, Commerce Park";
inline constexpr const char* kMakerContact = "Tel: +00 000 0000000   E-Mail: support@thornquill.example";
inline constexpr const char* kMakerPhone = "Tel: +00 000 0000000";
inline constexpr const char* kMakerEMail = "E-Mail: support@thornquill.example";
inline constexpr const char* kMakerWeb = "https://www.thornquill.example";
}  // namespace app::build
