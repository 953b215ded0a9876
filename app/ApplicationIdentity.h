#pragma once

// Names the application to the platform: task bar grouping, window class and desktop entry.
void SetApplicationIdentity();
