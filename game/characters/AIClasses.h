#pragma once
// Registers the characters' AI, locomotion and IK classes with their authored fields.

void RegisterAIClasses();
