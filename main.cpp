/*
 * Hands the command line to the game and returns its result.
 */
#include "RunGame.h"

int main(int argc, char *argv[])
{
    return bingo::RunGame(argc, argv);
}
