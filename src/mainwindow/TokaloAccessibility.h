#pragma once

// Lets assistive technology see the owner-drawn sheet and toolbar.
namespace TokaloAccessibility {
void install();
}
