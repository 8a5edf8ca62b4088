; A small program with data EEPROM bytes, user IDs and the configuration word(s) for the
; chip command tests. Built with: gpasm -o 16f882.hex 16f882.asm
        processor 16f882
        include "p16f882.inc"
        __config _CONFIG1, _INTRC_OSC_NOCLKOUT & _WDT_OFF & _PWRTE_ON & _MCLRE_OFF & _BOREN_OFF & _IESO_OFF & _FCMEN_OFF & _LVP_OFF & _CP_OFF & _CPD_OFF
        __config _CONFIG2, _BOR21V & _WRT_OFF
        include "chip-test-body.inc"
        end
