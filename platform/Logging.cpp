/*
 * Defines the lcBingo logging category, which by default drops messages below warning level.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcBingo, "bingo", QtWarningMsg)
