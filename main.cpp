// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "RunGame.h"

int main(int argc, char *argv[])
{
    return bingo::RunGame(argc, argv);
}
