#pragma once

// The interface's language. Stored as the Language key's True (English) or False (Japanese).
enum class Language { Japanese, English };
