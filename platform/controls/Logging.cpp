#include "Logging.h"

namespace bingo {

Q_LOGGING_CATEGORY(lcBingo, "bingo", QtWarningMsg)

} // namespace bingo
