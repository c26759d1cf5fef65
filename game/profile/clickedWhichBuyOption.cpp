#include "game/profile/clickedWhichBuyOption.h"

// Both handlers overwrite one number, so the last click counts.
clickedWhichBuyOption::clickedWhichBuyOption() {
    TT_OP(clickedWhichBuyOption, clickedCash);
    TT_OP(clickedWhichBuyOption, clickedCookies);
}
