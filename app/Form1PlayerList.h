// The main window's side of the player list: the list logic it keeps for the
// whole run, the list window's launcher and the call-backs through which the
// undo history and the seed entry window reach the list window.
#pragma once

class Form1;
class Form7;
class PlayerList;

// The list logic of the main window, made on first use and kept for the
// program run.
PlayerList& Form7_List(Form1& main);
// Sets the call-backs through which the undo history reaches the list window.
void Form7_InstallHooks(Form1& main);
// Opens the list window modeless (or brings it to the front when it is open).
void Form7_Open(Form1& main);
// The open list window, or nullptr.
Form7* Form7_Window(Form1& main);
