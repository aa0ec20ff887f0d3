#pragma once
// Whether an event or weapon box waits on the board for the box habit while a video is ready to
// open it. The other habits then open no panel and start no other video, so the box is reached
// before its lifetime runs out.
bool BoxWaitsOnBoard();
