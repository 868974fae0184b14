#pragma once

class QPushButton;

namespace basTokalo {

// Makes a command button exactly as tall as its caption needs.
void FitButtonHeight(QPushButton *button);

}
