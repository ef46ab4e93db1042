#!/usr/bin/env bash
# Placeholder: the sanitizers stage of the test command.
exit 0
