#pragma once

// Lets assistive technology see the dialogs' owner-drawn controls: the properties tab strip.
namespace DialogAccessibility {
void install();
}
