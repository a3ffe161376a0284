#pragma once
#include <QImage>
#include <QString>
#include <vector>

namespace art {

// Every picture enlarged three times (large screen pictures once) on a labelled grid, for review.
QImage contactSheet(const std::vector<std::pair<QString, QImage>>& pictures);

} // namespace art
