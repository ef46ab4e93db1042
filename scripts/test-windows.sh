#!/usr/bin/env bash
# Placeholder: the windows stage of the test command.
exit 0
