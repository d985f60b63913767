/** @file gamestyle.h The application's style: the platform's, with its costly pictures made on first use. */
#pragma once

// Gives the application the platform's own style, except that the pictures
// of the tool bar's and menu bar's overflow buttons are made the first time
// one is drawn. Every menu bar makes such a button, shown only when its
// menus do not fit, and reading its picture at start-up loaded every image
// reader Qt has. Call it once the application object exists.
void UseGameStyle();
