#pragma once

// The interface's language. The Language key stores False for Japanese and True for any other;
// the Locale key names which other one.
enum class Language { Japanese, English, German, French, Spanish, BrazilianPortuguese, SimplifiedChinese, Korean };
