#pragma once

// One cell of the sheet.
enum class Bubble { Intact, Popped };
